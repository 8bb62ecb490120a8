// A small program on the platform's own binary formatter, used by the serial tests as the peer that our
// record files must agree with. Usage:
//   Game.General.exe write <file> <sample|default|big|mixed|other>   writes a record with the formatter
//   Game.General.exe read <file>                                reads a record and prints its values
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Game.General {

[Serializable]
public enum InteropQuality { Low = 0, Medium = 1, High = 2, Ultra = 3 }

[Serializable]
public class InteropCar {
    public string carName = "";
    public int level = 1;
    public float power = 0.5f;
    public bool owned = false;
    public List<string> decals = new List<string>();
}

[Serializable]
public class InteropSettings {
    public int count = 0;
    public float volume = 1f;
    public bool vibration = true;
    public string language = "English";
    public InteropQuality quality = InteropQuality.Medium;
    public int[] trackNumbers = new int[0];
    public List<string> unlocked = new List<string>();
    public InteropCar car = new InteropCar();
    public List<InteropCar> garage = new List<InteropCar>();
    public long timeStamp = 0;
    public double ratio = 0.0;
    public byte level = 0;
    public short offset = 0;
    public char grade = 'A';
    public uint flags = 0;
    public List<int> scores = new List<int>();
    public List<InteropQuality> history = new List<InteropQuality>();
    public InteropCar[] podium = new InteropCar[0];
    public string[] tags = new string[0];
    public string empty = "";
    public string nickname = "";
    public List<string> emptyList = new List<string>();
}

[Serializable]
public class InteropMixed {
    public string name = "";
    public Game.Race.RaceMode mode = Game.Race.RaceMode.Sprint;
    public Game.Race.RaceLap best = new Game.Race.RaceLap();
    public List<Game.Race.RaceLap> laps = new List<Game.Race.RaceLap>();
    public Game.Race.RaceLap[] podium = new Game.Race.RaceLap[0];
    public InteropQuality quality = InteropQuality.Low;
    public List<Game.Race.RaceMode> modes = new List<Game.Race.RaceMode>();
}

[Serializable]
public class InteropOther {
    public int count = 5;
}

public static class Peer {
    static InteropCar Car(string name, int level, float power, bool owned, params string[] decals) {
        var c = new InteropCar();
        c.carName = name; c.level = level; c.power = power; c.owned = owned;
        foreach (var d in decals) c.decals.Add(d);
        return c;
    }

    static InteropSettings Sample() {
        var s = new InteropSettings();
        s.count = 42; s.volume = 0.75f; s.vibration = false; s.language = "Español ✓";
        s.quality = InteropQuality.Ultra; s.trackNumbers = new int[] { 3, 1, 4, 1, 5 };
        s.unlocked.Add("city"); s.unlocked.Add("coast"); s.unlocked.Add("desert");
        s.car = Car("Falcon", 7, 1.25f, true, "stripes", "flames");
        s.garage.Add(Car("Falcon", 2, 0.5f, true));
        s.garage.Add(Car("Viper", 3, -2.75f, false, "stripes"));
        s.timeStamp = 1767225600L; s.ratio = 0.125; s.level = 200; s.offset = -300; s.grade = 'Z'; s.flags = 4000000000u;
        for (int i = 0; i < 5; i++) s.scores.Add(i * 10);
        s.history.Add(InteropQuality.High); s.history.Add(InteropQuality.Low);
        s.podium = new InteropCar[] { Car("Bolt", 9, 3f, true) };
        s.tags = new string[] { "red", "dark", "red" };
        s.nickname = "Falcon";
        return s;
    }

    static Game.Race.RaceLap Lap(int lap, float time, Game.Race.RaceMode mode) {
        var l = new Game.Race.RaceLap();
        l.lap = lap; l.time = time; l.mode = mode;
        return l;
    }

    static InteropMixed Mixed() {
        var m = new InteropMixed();
        m.name = "mixed"; m.mode = Game.Race.RaceMode.Duel; m.best = Lap(2, 61.5f, Game.Race.RaceMode.Elimination);
        m.laps.Add(Lap(1, 63.25f, Game.Race.RaceMode.Sprint)); m.laps.Add(Lap(2, 61.5f, Game.Race.RaceMode.Duel));
        m.podium = new Game.Race.RaceLap[] { Lap(3, 60f, Game.Race.RaceMode.Duel) };
        m.quality = InteropQuality.High;
        m.modes.Add(Game.Race.RaceMode.Duel);
        return m;
    }

    static string LapText(Game.Race.RaceLap l) { return "{" + l.lap + "|" + F(l.time) + "|" + (int)l.mode + "}"; }

    static string Dump(InteropMixed m) {
        return "name=" + m.name + "\nmode=" + (int)m.mode + "\nbest=" + LapText(m.best) + "\nlaps=" + L(m.laps, LapText) +
               "\npodium=" + L(m.podium, LapText) + "\nquality=" + (int)m.quality + "\nmodes=" +
               L(m.modes, x => ((int)x).ToString()) + "\n";
    }

    static object Make(string variant) {
        switch (variant) {
            case "sample": return Sample();
            case "default": return new InteropSettings();
            case "other": return new InteropOther();
            case "mixed": return Mixed();
            case "big": {
                var s = new InteropSettings();
                for (int i = 0; i < 600; i++) s.unlocked.Add("u" + i.ToString(CultureInfo.InvariantCulture));
                return s;
            }
        }
        throw new ArgumentException(variant);
    }

    static string F(float f) { return f.ToString("R", CultureInfo.InvariantCulture); }
    static string D(double d) { return d.ToString("R", CultureInfo.InvariantCulture); }
    static string B(bool b) { return b ? "true" : "false"; }
    static string L<T>(IEnumerable<T> items, Func<T, string> f) {
        var parts = new List<string>();
        foreach (var x in items) parts.Add(f(x));
        return "[" + string.Join(",", parts) + "]";
    }
    static string CarText(InteropCar c) {
        return "{" + c.carName + "|" + c.level + "|" + F(c.power) + "|" + B(c.owned) + "|" + L(c.decals, x => x) + "}";
    }

    static string Dump(InteropSettings s) {
        var b = new StringBuilder();
        b.Append("count=" + s.count + "\n");
        b.Append("volume=" + F(s.volume) + "\n");
        b.Append("vibration=" + B(s.vibration) + "\n");
        b.Append("language=" + s.language + "\n");
        b.Append("quality=" + (int)s.quality + "\n");
        b.Append("trackNumbers=" + L(s.trackNumbers, x => x.ToString()) + "\n");
        b.Append("unlocked=" + L(s.unlocked, x => x) + "\n");
        b.Append("car=" + CarText(s.car) + "\n");
        b.Append("garage=" + L(s.garage, CarText) + "\n");
        b.Append("timeStamp=" + s.timeStamp + "\n");
        b.Append("ratio=" + D(s.ratio) + "\n");
        b.Append("level=" + s.level + "\n");
        b.Append("offset=" + s.offset + "\n");
        b.Append("grade=" + (int)s.grade + "\n");
        b.Append("flags=" + s.flags + "\n");
        b.Append("scores=" + L(s.scores, x => x.ToString()) + "\n");
        b.Append("history=" + L(s.history, x => ((int)x).ToString()) + "\n");
        b.Append("podium=" + L(s.podium, CarText) + "\n");
        b.Append("tags=" + L(s.tags, x => x) + "\n");
        b.Append("empty=" + s.empty + "\n");
        b.Append("nickname=" + s.nickname + "\n");
        b.Append("emptyList=" + L(s.emptyList, x => x) + "\n");
        return b.ToString();
    }

    public static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        if (args.Length == 3 && args[0] == "write") {
            using (var f = File.Create(args[1])) formatter.Serialize(f, Make(args[2]));
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            object o;
            using (var f = File.OpenRead(args[1])) o = formatter.Deserialize(f);
            var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
            if (o is InteropSettings) stdout.Write(Dump((InteropSettings)o));
            else if (o is InteropMixed) stdout.Write(Dump((InteropMixed)o));
            else stdout.Write("class=" + o.GetType().FullName + "\n");
            stdout.Flush();
            return 0;
        }
        Console.Error.WriteLine("usage: write <file> <variant> | read <file>");
        return 2;
    }
}
}
