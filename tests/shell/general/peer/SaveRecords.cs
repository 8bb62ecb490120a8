// The three save records on the platform's own binary formatter: the peer that "settings.dat", "meta.dat"
// and "demo.dat" must agree with. Usage:
//   Game.General.exe write <file> <settings|meta|demo>   writes a sample record with the formatter
//   Game.General.exe read <file>                         reads a record and prints its members
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Game.General {

[Serializable]
public class SettingsData {
    public string currentVersion = "";
    public string language = "";
    public int gameplayInputMode = 0;
    public bool automaticBrake = true;
    public int timeScale = 1;
    public bool showUi = true;
    public bool visualizeTrackGuideLine = false;
    public bool notifications = true;
    public bool showElementInRace = false;
    public float volMaster = 1f;
    public float volSfx = 1f;
    public float volMusic = 1f;
    public float volHud = 1f;
    public float volWorld = 1f;
    public int graphicsIndex = -1;
    private int benchmarkGraphicsQuality = 0;
    public int targetFps = 30;
    public int qualityLevel = 3;
    public float resolutionScaler = 0.7f;
    public int shadowActive = 0;
    public bool carParticlesActive = true;
    public bool worldParticlesActive = true;
    public bool cameraParticlesActive = true;
    public bool ppActive = true;
    public bool motionBlur = true;
    public bool bloom = true;
    public bool shunshafts = true;
    public bool vignette = true;
    public bool depthOfField = true;
    public bool debugMode = false;
    public bool debugUI = false;
    public bool gameRaceCamera = true;
    public bool gameRaceCameraEffects = true;
    public bool gameRaceHud = true;
    public bool gameRaceVisualsWorld = true;
    public bool gameRaceVisualsCar = true;
    public bool gameRaceVisualsCarModel = true;
    public bool gameRaceVisualsCarEffects = true;
    public bool gameRaceAudioCar = true;
    public bool gameRaceAudioWorld = true;
    public bool gameRaceAudioHud = true;

    public void SetBenchmark(int q) { benchmarkGraphicsQuality = q; }
}

[Serializable]
public class MetaData {
    [Serializable]
    public class MetaData_Car {
        public int stat_Speed = 0;
        public int stat_Acceleration = 0;
        public int stat_Handling = 0;
        public int stat_Nitro = 0;
    }

    public int race = 1;
    public int carTier = 1;
    public int worldTier = 1;
    public int worldTierRacesComplete = 0;
    public List<MetaData_Car> cars = new List<MetaData_Car>();
    public int bonusPower = 0;
    public int lastRaceSeenAd = 0;
    public int ftueStep = 0;
    public int coins = 0;
    public int boosts = 0;
    public bool evo = false;
    public bool noAds = false;
    public int timePlayed = 0;
}

[Serializable]
public class DemoData {
    public string playerCar = "feributef8";
    public string carElement = "red";
    public bool carEvolved = false;
}

public static class Peer {
    static object Sample(string kind) {
        if (kind == "settings") {
            var s = new SettingsData();
            s.currentVersion = "1.4.0"; s.language = "Español"; s.gameplayInputMode = 1; s.automaticBrake = false;
            s.timeScale = 2; s.showUi = false; s.visualizeTrackGuideLine = true; s.notifications = false;
            s.showElementInRace = true; s.volMaster = 0.5f; s.volSfx = 0.25f; s.volMusic = 0.75f; s.volHud = 0.125f;
            s.volWorld = 0.375f; s.graphicsIndex = 2; s.SetBenchmark(3); s.targetFps = 60; s.qualityLevel = 1;
            s.resolutionScaler = 0.85f; s.shadowActive = 2; s.carParticlesActive = false; s.bloom = false;
            s.depthOfField = false; s.debugMode = true; s.gameRaceHud = false; s.gameRaceAudioHud = false;
            return s;
        }
        if (kind == "meta") {
            var m = new MetaData();
            m.race = 37; m.carTier = 3; m.worldTier = 2; m.worldTierRacesComplete = 2;
            for (int i = 0; i < 3; ++i) {
                var c = new MetaData.MetaData_Car();
                c.stat_Speed = i + 1; c.stat_Acceleration = i + 2; c.stat_Handling = i * 3; c.stat_Nitro = 4 - i;
                m.cars.Add(c);
            }
            m.bonusPower = 15; m.lastRaceSeenAd = 35; m.ftueStep = 9; m.coins = 12345; m.boosts = 7;
            m.evo = true; m.noAds = true; m.timePlayed = 86400;
            return m;
        }
        var d = new DemoData();
        d.playerCar = "pahuanyra"; d.carElement = "dark"; d.carEvolved = true;
        return d;
    }

    static string Text(object v) {
        if (v is float) return ((float)v).ToString("R", CultureInfo.InvariantCulture);
        if (v is bool) return (bool)v ? "true" : "false";
        if (v is string) return (string)v;
        if (v is int) return ((int)v).ToString(CultureInfo.InvariantCulture);
        if (v is IList) {
            var parts = new List<string>();
            foreach (var item in (IList)v) parts.Add("{" + Members(item) + "}");
            return "[" + string.Join(",", parts.ToArray()) + "]";
        }
        return "?";
    }

    static string Members(object o) {
        var parts = new List<string>();
        var flags = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
        foreach (var f in o.GetType().GetFields(flags)) parts.Add(f.Name + "=" + Text(f.GetValue(o)));
        return string.Join(";", parts.ToArray());
    }

    public static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        if (args.Length == 3 && args[0] == "write") {
            using (var f = File.Create(args[1])) formatter.Serialize(f, Sample(args[2]));
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            object o;
            using (var f = File.OpenRead(args[1])) o = formatter.Deserialize(f);
            var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
            stdout.Write(o.GetType().FullName + ":" + Members(o));
            stdout.Flush();
            return 0;
        }
        Console.Error.WriteLine("usage: write <file> <settings|meta|demo> | read <file>");
        return 2;
    }
}

}  // namespace Game.General
