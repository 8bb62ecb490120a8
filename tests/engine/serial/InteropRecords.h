/*
 * Defines test records, builders that fill them with fixed values, and `Dump`, which turns a
 * record into text for comparison. Each record names its class and module and hands its members to
 * a visitor in `Fields`, under the names the peer uses. A new member therefore has to be added to
 * the struct, to `Fields`, to `Dump` and to the peer together, or the two sides no longer agree.
 */
#pragma once
// Records shaped like the game's saved records, mirrored one to one by the formatter peer (peer/Peer.cs), and
// a text dump both sides print the same way.

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace interop {

// The numbers matter as well as the names: the dumps print an enum as its number.
enum class InteropQuality : int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };
// Declared by the peer's second module.
enum class RaceMode : int32_t { Sprint = 0, Elimination = 1, Duel = 2 };
}  // namespace interop

// Stands at global scope, after the enums are defined and before the records that visit them. Each
// line ties an enum to its class name and its module, and the two enums belong to different
// modules.
ENGINE_ENUM_INFO(interop::InteropQuality, "Game.General.InteropQuality", "Game.General");
ENGINE_ENUM_INFO(interop::RaceMode, "Game.Race.RaceMode", "Game.Race");

namespace interop {

struct InteropCar {
    static constexpr std::string_view kClassName = "Game.General.InteropCar";
    static constexpr std::string_view kModuleName = "Game.General";
    std::string carName;
    int32_t level = 1;
    float power = 0.5f;
    bool owned = false;
    engine::List<std::string> decals;
    // Visits the members in declaration order, each under its own name as text. Renaming a member
    // here without the peer breaks the match.
    void Fields(engine::FieldVisitor& v) {
        v("carName", carName);
        v("level", level);
        v("power", power);
        v("owned", owned);
        v("decals", decals);
    }
};

// Puts many kinds of member into one record: numbers of several widths, text, an enum, a nested
// record, and both `std::vector` and `engine::List` of plain values and of records.
struct InteropSettings {
    static constexpr std::string_view kClassName = "Game.General.InteropSettings";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t count = 0;
    float volume = 1;
    bool vibration = true;
    std::string language = "English";
    InteropQuality quality = InteropQuality::Medium;
    std::vector<int32_t> trackNumbers;
    engine::List<std::string> unlocked;
    InteropCar car;
    engine::List<InteropCar> garage;
    int64_t timeStamp = 0;
    double ratio = 0;
    uint8_t level = 0;
    int16_t offset = 0;
    char grade = 'A';
    uint32_t flags = 0;
    engine::List<int32_t> scores;
    engine::List<InteropQuality> history;
    std::vector<InteropCar> podium;
    std::vector<std::string> tags;
    // `Sample` leaves this and `emptyList` untouched, so empty text and an empty list are covered
    // too; they dump as "empty=" and "emptyList=[]".
    std::string empty;
    std::string nickname;
    engine::List<std::string> emptyList;
    void Fields(engine::FieldVisitor& v) {
        v("count", count);
        v("volume", volume);
        v("vibration", vibration);
        v("language", language);
        v("quality", quality);
        v("trackNumbers", trackNumbers);
        v("unlocked", unlocked);
        v("car", car);
        v("garage", garage);
        v("timeStamp", timeStamp);
        v("ratio", ratio);
        v("level", level);
        v("offset", offset);
        v("grade", grade);
        v("flags", flags);
        v("scores", scores);
        v("history", history);
        v("podium", podium);
        v("tags", tags);
        v("empty", empty);
        v("nickname", nickname);
        v("emptyList", emptyList);
    }
};

// Belongs to the second module, so a record of the first module that holds it has to name both.
// The member order also matters to `Lap`, which fills the struct by position.
struct RaceLap {
    static constexpr std::string_view kClassName = "Game.Race.RaceLap";
    static constexpr std::string_view kModuleName = "Game.Race";
    int32_t lap = 0;
    float time = 0;
    RaceMode mode = RaceMode::Sprint;
    void Fields(engine::FieldVisitor& v) {
        v("lap", lap);
        v("time", time);
        v("mode", mode);
    }
};

// A record of one module holding classes and enums of another.
struct InteropMixed {
    static constexpr std::string_view kClassName = "Game.General.InteropMixed";
    static constexpr std::string_view kModuleName = "Game.General";
    std::string name;
    RaceMode mode = RaceMode::Sprint;
    RaceLap best;
    engine::List<RaceLap> laps;
    std::vector<RaceLap> podium;
    InteropQuality quality = InteropQuality::Low;
    engine::List<RaceMode> modes;
    void Fields(engine::FieldVisitor& v) {
        v("name", name);
        v("mode", mode);
        v("best", best);
        v("laps", laps);
        v("podium", podium);
        v("quality", quality);
        v("modes", modes);
    }
};

// Shares the member name `count` with InteropSettings but has another class name and another
// default.
struct InteropOther {
    static constexpr std::string_view kClassName = "Game.General.InteropOther";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t count = 5;
    void Fields(engine::FieldVisitor& v) { v("count", count); }
};

inline InteropCar Car(std::string name, int32_t level, float power, bool owned,
                      std::vector<std::string> decals = {}) {
    InteropCar c;
    c.carName = std::move(name);
    c.level = level;
    c.power = power;
    c.owned = owned;
    // Copies the items one by one from the standard vector into the engine's list.
    for (auto& d : decals) c.decals.push_back(d);
    return c;
}

// The same values as the peer's "sample" record.
inline InteropSettings Sample() {
    InteropSettings s;
    s.count = 42;
    s.volume = 0.75f;
    // False, because the default is true: a value lost on the way would show.
    s.vibration = false;
    // Text beyond ASCII: 9 characters but 12 bytes in UTF-8, so a length counted in characters
    // would be wrong.
    s.language = "Español ✓";
    s.quality = InteropQuality::Ultra;
    s.trackNumbers = {3, 1, 4, 1, 5};
    s.unlocked = {"city", "coast", "desert"};
    s.car = Car("Falcon", 7, 1.25f, true, {"stripes", "flames"});
    s.garage.push_back(Car("Falcon", 2, 0.5f, true));
    s.garage.push_back(Car("Viper", 3, -2.75f, false, {"stripes"}));
    s.timeStamp = 1767225600;
    s.ratio = 0.125;
    // Above 127, so reading the byte as signed would give -56. The offset below needs the sign and
    // more than one byte.
    s.level = 200;
    s.offset = -300;
    s.grade = 'Z';
    // Above 2147483647, the largest signed 32-bit value, so a signed reading would turn negative.
    s.flags = 4000000000u;
    for (int i = 0; i < 5; ++i) s.scores.push_back(i * 10);
    s.history = {InteropQuality::High, InteropQuality::Low};
    s.podium = {Car("Bolt", 9, 3, true)};
    // "red" appears twice here, and the nickname below repeats the car's name, so equal texts must
    // come back in each place they were written.
    s.tags = {"red", "dark", "red"};
    s.nickname = "Falcon";
    return s;
}

// The peer's "big" record: a list long enough for the item array's spare slots to need the long null run.
inline InteropSettings Big() {
    InteropSettings s;
    // With a capacity that doubles from 4, as in .NET's List, 600 items sit in an array of 1024
    // and leave 424 empty slots. A null run with a one-byte count reaches only 255.
    for (int i = 0; i < 600; ++i) s.unlocked.push_back("u" + std::to_string(i));
    return s;
}

inline RaceLap Lap(int32_t lap, float time, RaceMode mode) {
    return RaceLap{lap, time, mode};
}

// The peer's "mixed" record.
inline InteropMixed Mixed() {
    InteropMixed m;
    m.name = "mixed";
    m.mode = RaceMode::Duel;
    // The same lap and time as the second entry of `laps`, but with another mode, so the two must
    // stay separate records.
    m.best = Lap(2, 61.5f, RaceMode::Elimination);
    m.laps = {Lap(1, 63.25f, RaceMode::Sprint), Lap(2, 61.5f, RaceMode::Duel)};
    m.podium = {Lap(3, 60, RaceMode::Duel)};
    m.quality = InteropQuality::High;
    m.modes = {RaceMode::Duel};
    return m;
}

// `to_chars` ignores the locale and writes the shortest text that reads back to the same value:
// 0.75f gives "0.75" and 3.0f gives "3". The buffer has ample room for the number types used here.
template <class T>
std::string Num(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// Needs only `size()` and indexing, so it takes both vectors and engine lists. The comma goes
// before every item but the first: the sample's tags give "[red,dark,red]", and an empty list
// gives "[]".
template <class Seq, class F>
std::string Join(const Seq& items, F f) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + f(items[i]);
    return out + "]";
}
inline std::string B(bool b) {
    return b ? "true" : "false";
}
// Lets `Join` handle text items, which need no conversion.
inline std::string Same(const std::string& s) {
    return s;
}
// The sample's `car` becomes "{Falcon|7|1.25|true|[stripes,flames]}".
inline std::string CarText(const InteropCar& c) {
    return "{" + c.carName + "|" + Num(c.level) + "|" + Num(c.power) + "|" + B(c.owned) + "|" +
           Join(c.decals, Same) + "}";
}
inline std::string QualityText(InteropQuality q) {
    return Num(static_cast<int>(q));
}

// The best lap of `Mixed` becomes "{2|61.5|1}", with Elimination as 1.
inline std::string LapText(const RaceLap& l) {
    return "{" + Num(l.lap) + "|" + Num(l.time) + "|" + Num(static_cast<int>(l.mode)) + "}";
}
inline std::string ModeText(RaceMode m) {
    return Num(static_cast<int>(m));
}

// One "name=value" line per member, in the order of `Fields`; the order and the final line break
// are part of the text being compared.
inline std::string Dump(const InteropMixed& m) {
    return "name=" + m.name + "\nmode=" + ModeText(m.mode) + "\nbest=" + LapText(m.best) +
           "\nlaps=" + Join(m.laps, LapText) + "\npodium=" + Join(m.podium, LapText) +
           "\nquality=" + QualityText(m.quality) + "\nmodes=" + Join(m.modes, ModeText) + "\n";
}

// The same text the peer prints for a record it read.
inline std::string Dump(const InteropSettings& s) {
    std::string b;
    auto line = [&](const char* name, const std::string& v) { b += std::string(name) + "=" + v + "\n"; };
    line("count", Num(s.count));
    line("volume", Num(s.volume));
    line("vibration", B(s.vibration));
    line("language", s.language);
    line("quality", QualityText(s.quality));
    // The template argument is spelled out because `Join` cannot deduce it from the bare name of a
    // function template.
    line("trackNumbers", Join(s.trackNumbers, Num<int32_t>));
    line("unlocked", Join(s.unlocked, Same));
    line("car", CarText(s.car));
    line("garage", Join(s.garage, CarText));
    line("timeStamp", Num(s.timeStamp));
    line("ratio", Num(s.ratio));
    // Widened to `int` so the byte prints as a number, 200 in the sample; the grade below does the
    // same, and 'Z' prints as 90.
    line("level", Num(int{s.level}));
    line("offset", Num(s.offset));
    line("grade", Num(int{s.grade}));
    line("flags", Num(s.flags));
    line("scores", Join(s.scores, Num<int32_t>));
    line("history", Join(s.history, QualityText));
    line("podium", Join(s.podium, CarText));
    line("tags", Join(s.tags, Same));
    line("empty", s.empty);
    line("nickname", s.nickname);
    line("emptyList", Join(s.emptyList, Same));
    return b;
}

}  // namespace interop
