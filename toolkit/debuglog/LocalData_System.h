#pragma once
// The one writer and reader of the game's local files: one record per file, in the binary record format,
// under the persistent data folder. A save tells its caller whether the file was written; a load that finds
// nothing readable gives none (or a new record, when asked).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/serial/NrbfRecord.h"
#include "engine/serial/NrbfRegistry.h"

class LocalData_System {
public:
    // Writes the record under `_localFileName` (relative to the persistent data folder, folders separated by
    // "/"), creating the folders in the name on the way (the data folder itself as `Prepare_DataFolder`
    // says). The old file is replaced only once the new one is complete. True when the file was written; a
    // failure is logged as an error line saying what failed, and the old file, if any, stays as it was.
    static bool Save_Local(engine::FieldRef _localData, const std::string& _localFileName);
    template <engine::FieldRecord T>
    static bool Save_Local(const T& _localData, const std::string& _localFileName) {
        return Save_Local(engine::RecordRef(const_cast<T&>(_localData)), _localFileName);
    }

    // The record in the file as read, whatever its registered class; when there is no readable record and
    // `_createIfNull` is set, a new record made by `_classType`, saved under the same name. None otherwise.
    static std::optional<engine::NrbfRecord> Load_LocalRecord(const std::string& _localFileName,
                                                              engine::NrbfRegistry::Factory _classType,
                                                              bool _createIfNull);
    // As above for the record class T; a file holding a record of another class gives none.
    template <engine::FieldRecord T>
    static std::unique_ptr<T> Load_Local(const std::string& _localFileName, bool _createIfNull) {
        engine::NrbfRegistry::Register<T>();
        auto record = Load_LocalRecord(_localFileName, &engine::NrbfRecord::Make<T>, _createIfNull);
        return record ? record->template Take<T>() : nullptr;
    }

    // Makes the persistent data folder the first time this run uses it (at start-up, or at the first save),
    // and from then on only checks that it is there: a data folder that disappears while the game runs
    // (removed, unmounted) fails the saves instead of being made again empty. True when it is there.
    static bool Prepare_DataFolder();

    // Creates the folder when it does not exist and returns it.
    static std::filesystem::path Return_DirectoryInfo(const std::string& _targetDirectory);

    // Where a save is written before it replaces the file.
    static std::string Return_TemporaryPath(const std::string& _fullPath) { return _fullPath + ".tmp"; }
};
