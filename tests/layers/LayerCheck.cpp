/*
 * Reads the layer table and the CMake files with regular expressions, then walks the source
 * folders and gathers violations as lines of text. CheckLayers hands its report to a Checker,
 * whose Run fills three maps in turn: layers by name, modules by folder, and the owning folder of
 * each target. The checks start only when all three are complete, because links and includes are
 * resolved through them. A table or layer folder that can't be read yields nothing instead of an
 * error, so a report without violations means little unless its counts are looked at too.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::string name;
    std::set<std::string> mayUse;  // itself included
};

struct Module {
    fs::path folder;  // relative to the root
    std::string layer;
    std::set<std::string> targets;
    std::set<std::string> links;  // every name its targets link, game targets or not
};

// A file that can't be opened gives an empty string, so a missing table simply reads as one
// without layers.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Cuts at commas and strips blanks and backticks from both ends, so "`engine`, race" gives engine
// and race. An item of blanks alone vanishes: the first search returns npos and erases everything,
// and in the second npos + 1 wraps to 0.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ',')) {
        item.erase(0, item.find_first_not_of(" `"));
        item.erase(item.find_last_not_of(" `") + 1);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

// Rows of the form "| `layer` | lower, layers | what it is |", lowest first.
std::vector<Layer> ReadLayers(const fs::path& table) {
    std::vector<Layer> layers;
    std::istringstream in(ReadText(table));
    // The name in the first cell must stand in backticks, which keeps the table's heading and its
    // dashed line from being read as layers.
    static const std::regex row(R"(^\|\s*`([a-z_]+)`\s*\|([^|]*)\|)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, row)) continue;
        Layer l{m[1].str(), {m[1].str()}};
        // The layer's own name is already in the set, so "itself" adds nothing: "| `race` | engine
        // |" gives engine and race. What a listed layer may use in turn is not added; the row has
        // to name it.
        for (auto& used : SplitList(m[2].str()))
            if (used != "itself") l.mayUse.insert(used);
        layers.push_back(std::move(l));
    }
    return layers;
}

// The targets a CMakeLists.txt defines and every name they link.
void ReadTargets(const fs::path& lists, Module& module) {
    std::string text = ReadText(lists);
    // Comments go before the calls are matched; otherwise a commented-out call would count, and a
    // closing parenthesis inside a comment would end a call early.
    text = std::regex_replace(text, std::regex("#[^\n]*"), "");
    // The argument part runs across line breaks and stops at the first closing parenthesis.
    static const std::regex call(R"((game_module|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\))");
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        std::istringstream args((*it)[2].str());
        std::vector<std::string> words{std::istream_iterator<std::string>(args), {}};
        if (words.empty()) continue;
        const std::string kind = (*it)[1].str();
        size_t first = 1;
        if (kind == "game_module") {
            if (words.size() < 2 || words[0] != "NAME") continue;
            module.targets.insert(words[1]);
            first = 2;
        } else if (kind == "target_link_libraries") {
            module.targets.insert(words[0]);
        } else {
            module.targets.insert(words[0]);
            continue;  // sources only
        }
        // Keywords such as DEPS land in the links as well. They do no harm while no target bears
        // such a name, since links are looked up by target name later.
        for (size_t i = first; i < words.size(); ++i) module.links.insert(words[i]);
    }
}

bool IsSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".h" || e == ".cpp" || e == ".hpp" || e == ".inl";
}

class Checker {
public:
    Checker(const fs::path& root, LayerCheckReport& report) : root_(root), report_(report) {}

    // Owners are assigned after all folders have been walked, so a link to a module found later
    // still resolves. From then on modules_ must not change, because the checks hold pointers into
    // it.
    void Run() {
        for (auto& l : ReadLayers(root_ / "docs" / "layers.md")) {
            report_.layers.push_back(l.name);
            layers_[l.name] = l;
        }
        for (auto& name : report_.layers) FindModules(name);
        for (auto& [folder, m] : modules_)
            for (auto& t : m.targets) owner_[t] = folder;
        report_.modules = static_cast<int>(modules_.size());
        for (auto& [folder, m] : modules_) {
            CheckLinks(m);
            CheckIncludes(m);
        }
    }

private:
    void FindModules(const std::string& layer) {
        std::error_code ec;
        // With the error_code overloads a missing folder or a failed step ends the walk without
        // throwing.
        for (fs::recursive_directory_iterator it(root_ / layer, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename() != "CMakeLists.txt") continue;
            Module m{fs::relative(it->path().parent_path(), root_), layer, {}, {}};
            ReadTargets(it->path(), m);
            modules_[m.folder.generic_string()] = std::move(m);
        }
    }

    // The module that holds a file: the deepest module folder above it.
    const Module* OwnerOf(fs::path relative) const {
        // Climbs one folder at a time: engine/core/deep/Bad.cpp tries engine/core/deep, then
        // engine/core. The path has to be relative to the root, as the map's keys are.
        for (relative = relative.parent_path(); !relative.empty(); relative = relative.parent_path()) {
            auto it = modules_.find(relative.generic_string());
            if (it != modules_.end()) return &it->second;
        }
        return nullptr;
    }

    bool MayUse(const Module& m, const std::string& layer) const {
        auto it = layers_.find(m.layer);
        return it != layers_.end() && it->second.mayUse.count(layer);
    }

    // Every game module a module links, through the modules it links.
    std::set<std::string> Reach(const Module& m) const {
        // Holds folders, and a folder is queued only on its first insertion, so modules that link
        // each other in a circle don't keep the loop running.
        std::set<std::string> seen;
        std::vector<const Module*> todo{&m};
        while (!todo.empty()) {
            const Module* at = todo.back();
            todo.pop_back();
            for (auto& link : at->links) {
                auto o = owner_.find(link);
                if (o == owner_.end() || !seen.insert(o->second).second) continue;
                todo.push_back(&modules_.at(o->second));
            }
        }
        return seen;
    }

    void CheckLinks(const Module& m) {
        for (auto& link : m.links) {
            auto o = owner_.find(link);
            // Names without an owner are outside libraries or keywords. Only direct links are
            // judged here; an indirect one is judged at the module that makes it.
            if (o == owner_.end() || o->second == m.folder.generic_string()) continue;
            const Module& used = modules_.at(o->second);
            if (!MayUse(m, used.layer))
                Report(m.folder / "CMakeLists.txt", link, "links upward, from " + m.layer + " to " + used.layer);
        }
    }

    void CheckIncludes(const Module& m) {
        static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
        const std::set<std::string> reach = Reach(m);
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root_ / m.folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file() || !IsSource(it->path())) continue;
            const fs::path file = fs::relative(it->path(), root_);
            // Comparing addresses works because m refers to the entry inside modules_, not to a
            // copy.
            if (OwnerOf(file) != &m) continue;  // a module folder nested in this one checks its own files
            std::istringstream in(ReadText(it->path()));
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1].str();
                if (!fs::exists(root_ / target)) continue;  // beside the file, or a library's header
                const Module* used = OwnerOf(target);
                if (!used || used == &m) continue;
                ++report_.includes;
                // The layer rule comes first, so an include that is both upward and unlinked gives
                // one violation. A module that defines no targets can't be linked, so including
                // its headers needs no link.
                if (!MayUse(m, used->layer))
                    Report(file, target, "reaches upward, from " + m.layer + " to " + used->layer);
                else if (!used->targets.empty() && !reach.count(used->folder.generic_string()))
                    Report(file, target, "uses " + used->folder.generic_string() + " without linking it");
            }
        }
    }

    void Report(const fs::path& where, const std::string& what, const std::string& why) {
        report_.violations.push_back(where.generic_string() + ": " + what + " " + why);
    }

    fs::path root_;
    LayerCheckReport& report_;
    std::map<std::string, Layer> layers_;
    std::map<std::string, Module> modules_;      // by folder
    std::map<std::string, std::string> owner_;  // target -> folder
};

}  // namespace

LayerCheckReport CheckLayers(const fs::path& root) {
    LayerCheckReport report;
    Checker(root, report).Run();
    return report;
}
