#pragma once
// How the game's own save records ("settings.dat", "meta.dat", "demo.dat") are loaded: the record in the
// file when it is one of ours, else a new record written at once. A file that cannot be taken as the
// record is moved aside rather than deleted, so nothing the player had is lost to a bad read.

#include <memory>
#include <string>

#include "engine/serial/NrbfRecord.h"
#include "toolkit/debuglog/LocalData_System.h"

class SaveRecordFile {
public:
    // Where a file that was not taken as its record is kept: "<name>.unreadable".
    static std::string Return_AsidePath(const std::string& _fileName);

    // The record of class T in the file; otherwise (missing, damaged, or another class) a new T, saved at
    // once, with `_created` set. A file holding something else is moved aside first, with a log line.
    template <engine::FieldRecord T>
    static std::unique_ptr<T> Load(const std::string& _fileName, bool& _created) {
        engine::NrbfRegistry::Register<T>();
        _created = false;
        auto record = LocalData_System::Load_LocalRecord(_fileName, &engine::NrbfRecord::Make<T>, false);
        if (record) {
            if (auto own = record->template Take<T>()) return own;
        }
        MoveAside(_fileName, record ? "holds another record" : "cannot be read");
        auto fresh = LocalData_System::Load_LocalRecord(_fileName, &engine::NrbfRecord::Make<T>, true);
        _created = true;
        if (fresh) {
            if (auto own = fresh->template Take<T>()) return own;
        }
        return std::make_unique<T>();
    }

private:
    // Moves an existing file out of the way of the new record; a missing file needs nothing.
    static void MoveAside(const std::string& _fileName, const std::string& _why);
};
