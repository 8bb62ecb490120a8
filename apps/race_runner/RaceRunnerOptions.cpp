/*
 * Turns the argument list into checked options, or into an error text and no options at all. One
 * pass reads the arguments, testing numbers and lists as they come; the rules that tie options to
 * each other or to the known modes and worlds run after it, so the order on the command line does
 * not matter to them. The usage text takes its worlds and modes from the same lists the checks
 * use.
 */
#include "apps/race_runner/RaceRunnerOptions.h"

#include <algorithm>
#include <charconv>

#include "content/worlds/WorldSource.h"

namespace {
// Takes the text only when all of it is one number in lo to hi. The test against the end refuses
// "12x", and empty text fails in from_chars itself.
bool ToInt(const std::string& text, long long lo, long long hi, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

// "0.2.1" or "0,2,1"
template <class T, class F>
bool List(const std::string& text, std::vector<T>& out, F&& item) {
    out.clear();
    size_t start = 0;
    // The end position itself still counts as a start, so a trailing separator gives an empty last
    // item, which both item readers refuse. "0.2.1" reads items at 0, 2 and 4, then start becomes
    // 6, past the size of 5, and the loop ends; "0." reads an item at 0 and an empty one at 2, and
    // fails.
    while (start <= text.size()) {
        size_t end = text.find_first_of(".,", start);
        if (end == std::string::npos) end = text.size();
        T value;
        // The size is tested before the push, so sixteen items fit and a seventeenth fails the
        // whole list.
        if (!item(text.substr(start, end - start), value) || out.size() >= 16) return false;
        out.push_back(value);
        start = end + 1;
    }
    return !out.empty();
}
bool Listed(const std::vector<std::string>& values, const std::string& v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}
}  // namespace

std::string RaceRunnerOptions::Return_Listing(const std::vector<std::string>& values, const char* separator) {
    std::string text;
    // The separator goes in front of a value once there is text before it, so none trails; an
    // empty list gives empty text.
    for (auto& v : values) text += (text.empty() ? "" : separator) + v;
    return text;
}

const std::vector<std::string>& RaceRunnerOptions::Return_HeadlessModes() {
    // Parse checks --mode against this list and Usage prints it, so a mode added here is accepted
    // and shown at once. It is static because callers get a reference.
    static const std::vector<std::string> modes = {"Race", "Loop", "RaceTower", "Replay", "TimeAttack"};
    return modes;
}

std::optional<RaceRunnerOptions> RaceRunnerOptions::Parse(const std::vector<std::string>& args,
                                                          std::string& error) {
    RaceRunnerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            // Reading goes on after a help flag, so a bad argument elsewhere on the line still
            // ends in an error instead of the help text.
            o.help = true;
            continue;
        }
        // These switches take no value, so they are handled before the step below that claims the
        // next argument as one.
        if (a == "--verbose" || a == "--generated" || a == "--memory-check") {
            (a == "--verbose" ? o.verbose : a == "--generated" ? o.generatedScenes : o.memoryCheck) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + a;
            return std::nullopt;
        }
        const std::string& v = args[++i];
        long long n = 0;
        bool ok = true;
        // The number is stored even when its check fails; that does no harm, because a false ok
        // makes Parse return no options further down.
        if (a == "--seed")
            ok = ToInt(v, 0, 4294967295LL, n), o.seed = static_cast<uint32_t>(n);
        else if (a == "--races")
            ok = ToInt(v, 1, 1000, n), o.races = static_cast<int>(n);
        else if (a == "--quit-after")
            ok = ToInt(v, 1, 900, n), o.quitAfter = static_cast<int>(n);
        else if (a == "--world")
            o.world = v;
        else if (a == "--climate")
            o.climate = v;
        else if (a == "--mode")
            o.mode = v;
        else if (a == "--worlds")
            o.worldSources = v;
        else if (a == "--bundles")
            o.bundles = v;
        else if (a == "--data")
            o.dataFolder = v;
        else if (a == "--tracks")
            ok = List(v, o.tracks, [](const std::string& s, int& t) {
                long long x;
                return ToInt(s, 0, 99, x) ? (t = static_cast<int>(x), true) : false;
            });
        else if (a == "--inverse")
            ok = List(v, o.inverse, [](const std::string& s, bool& b) {
                if (s != "0" && s != "1") return false;
                b = s == "1";
                return true;
            });
        else {
            error = "unknown option " + a;
            return std::nullopt;
        }
        // The text options have no check of their own, so the empty test is what refuses them an
        // empty value. An empty field can then go on meaning that the option was not given.
        if (!ok || v.empty()) {
            error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    // Compared after the loop because either option may come first. "--tracks 0.2 --inverse 1" is
    // refused, with one flag for two tracks.
    if (!o.inverse.empty() && !o.tracks.empty() && o.inverse.size() != o.tracks.size()) {
        error = "--inverse needs one flag per track of --tracks";
        return std::nullopt;
    }
    if (!Listed(Return_HeadlessModes(), o.mode)) {
        error =
            o.mode == "Tutorial"
                ? "--mode Tutorial needs the race HUD (its phases end on the HUD's taps), which the headless "
                  "runner does not have; modes it runs: " +
                      Return_Listing(Return_HeadlessModes())
                : "unknown --mode " + o.mode + "; modes: " + Return_Listing(Return_HeadlessModes());
        return std::nullopt;
    }
    // Other worlds can come from another --worlds folder; the default folder holds the default worlds.
    if (!o.world.empty() && o.worldSources.empty() && !Listed(WorldGenerator::DefaultWorlds(), o.world)) {
        error = "unknown --world " + o.world + "; worlds: " + Return_Listing(WorldGenerator::DefaultWorlds());
        return std::nullopt;
    }
    // Without a named chain the seed picks one or two tracks: one flag sets the direction of them all.
    if (o.inverse.size() > 1 && o.tracks.empty()) {
        error = "--inverse without --tracks takes one flag (0 or 1) for every track of the chain";
        return std::nullopt;
    }
    return o;
}

std::string RaceRunnerOptions::Usage() {
    return "race_runner [--seed N] [--world " + Return_Listing(WorldGenerator::DefaultWorlds(), "|") +
           "] [--tracks 0.1] [--inverse 0.1]\n"
           "            [--climate NAME] [--mode " +
           Return_Listing(Return_HeadlessModes(), "|") +
           "] [--races N]\n"
           "            [--worlds DIR] [--bundles DIR] [--data DIR]\n"
           "            [--quit-after SECONDS] [--memory-check] [--verbose] [--generated]\n"
           "Runs eight-car races headless with the player's car on automatic driving and prints the "
           "finishing\n"
           "order, the result file and the simulation speed. Unset choices are drawn from the seed.\n"
           "--quit-after leaves each race through the pause menu's quit after that many race seconds;\n"
           "--memory-check fails when the heap in use after the last race is more than 5 % above what an\n"
           "earlier race on the same world left after the first four.\n"
           "--inverse without --tracks takes one flag, for every track of the chain the seed picks.\n"
           "Exits 1 when a race fails or its result file cannot be written, 2 on a bad command line.\n";
}
