// The platform's object serializer as a reference for the save format: writes named progress
// states, reads saves back, and times both.
//   reference-serializer write STATE OUT   writes STATE to OUT and prints the state as JSON (null for
//                                          a root that is no GameData)
//   reference-serializer read IN           prints the GameData in IN as JSON; exit status 3 when the
//                                          root is some other type
//   reference-serializer bench N           times N encodes and N decodes of a full snapshot
//   reference-serializer states            lists the state names
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class ReferenceSerializer {
  const string LegacyLibrary = "Brinewick.Legacy, Version=0.9.0.0, Culture=neutral, PublicKeyToken=null";

  class State {
    public GameData Expected;      // what a reader should find; null when the root is no GameData
    public object Root;
    public SerializationBinder Binder;
  }

  static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "write") return Write(args[1], args[2]);
      if (args.Length == 2 && args[0] == "read") return Read(args[1]);
      if (args.Length == 2 && args[0] == "bench") return Bench(int.Parse(args[1], CultureInfo.InvariantCulture));
      if (args.Length == 1 && args[0] == "states") {
        foreach (string name in States().Keys) Console.WriteLine(name);
        return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine("reference-serializer: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
    Console.Error.WriteLine("usage: reference-serializer write STATE OUT | read IN | bench N | states");
    return 2;
  }

  static int Write(string name, string path) {
    Dictionary<string, Func<State>> states = States();
    if (!states.ContainsKey(name)) throw new ArgumentException("no state named " + name);
    State state = states[name]();
    var formatter = new BinaryFormatter();
    if (state.Binder != null) formatter.Binder = state.Binder;
    using (var file = File.Create(path)) formatter.Serialize(file, state.Root);
    Console.WriteLine(state.Expected == null ? "null" : Json(state.Expected));
    return 0;
  }

  static int Read(string path) {
    var formatter = new BinaryFormatter();
    formatter.Binder = new ReadingBinder();
    object root;
    using (var file = File.OpenRead(path)) root = formatter.Deserialize(file);
    var data = root as GameData;
    if (data == null) {
      Console.Error.WriteLine("root is not a GameData: " + (root == null ? "null" : root.GetType().FullName));
      return 3;
    }
    Console.WriteLine(Json(data));
    return 0;
  }

  static int Bench(int count) {
    GameData data = MidGame();
    var formatter = new BinaryFormatter();
    var stream = new MemoryStream();
    formatter.Serialize(stream, data);
    byte[] bytes = stream.ToArray();
    for (int i = 0; i < count / 10 + 1; i++) {
      stream.SetLength(0);
      formatter.Serialize(stream, data);
      formatter.Deserialize(new MemoryStream(bytes));
    }
    var clock = Stopwatch.StartNew();
    for (int i = 0; i < count; i++) {
      stream.SetLength(0);
      formatter.Serialize(stream, data);
    }
    double encode = clock.Elapsed.TotalMilliseconds * 1e6 / count;
    clock.Restart();
    for (int i = 0; i < count; i++) formatter.Deserialize(new MemoryStream(bytes));
    double decode = clock.Elapsed.TotalMilliseconds * 1e6 / count;
    Console.WriteLine("bytes " + bytes.Length);
    Console.WriteLine("encode_ns_per_op " + encode.ToString("F0", CultureInfo.InvariantCulture));
    Console.WriteLine("decode_ns_per_op " + decode.ToString("F0", CultureInfo.InvariantCulture));
    return 0;
  }

  // ---- States ----

  static Dictionary<string, Func<State>> States() {
    var states = new Dictionary<string, Func<State>>();
    states["fresh"] = () => Plain(Fresh());
    states["mid-game"] = () => Plain(MidGame());
    states["perks-maxed"] = () => Plain(PerksMaxed());
    states["older-save"] = () => {
      GameData data = MidGame();
      data.levelsData.listaLivelli.RemoveRange(7, 3);
      data.levelsData.SetLista(CopyByAdd(data.levelsData.listaLivelli));
      return Plain(data);
    };
    states["short-lists"] = () => {
      GameData data = MidGame();
      data.levelsData.SetLista(CopyByAdd(data.levelsData.listaLivelli.GetRange(0, 1)));
      data.perksData.listaPowerup.RemoveRange(3, 2);
      data.perksData.SetLista(CopyByAdd(data.perksData.listaPowerup));
      return Plain(data);
    };
    states["no-mystery"] = () => {
      GameData data = MidGame();
      data.mystery = null;
      return Plain(data);
    };
    states["empty-lists"] = () => {
      GameData data = Fresh();
      data.levelsData = new Livelli();
      data.perksData = new PerkDataContainer();
      return Plain(data);
    };
    states["many-levels"] = () => {
      GameData data = Fresh();
      data.levelsData = new Livelli();
      for (int i = 1; i <= 600; i++) data.levelsData.AddLivello(MakeLevel(i, i <= 300, i < 300));
      return Plain(data);
    };
    states["extreme-values"] = () => {
      GameData data = MidGame();
      data.actualMoney = int.MinValue;
      Level level = data.levelsData.listaLivelli[0];
      level.num = int.MaxValue;
      level.pirateTarget = -1;
      level.clockSpeed = -0.0f;
      data.levelsData.listaLivelli[1].clockSpeed = float.Epsilon;
      data.levelsData.listaLivelli[2].clockSpeed = float.MaxValue;
      data.levelsData.listaLivelli[3].clockSpeed = float.PositiveInfinity;
      data.levelsData.listaLivelli[4].clockSpeed = 1e-10f;
      data.perksData.listaPowerup[0].actualSkillValue = float.NegativeInfinity;
      data.perksData.listaPowerup[1].actualSkillValue = 1f / 3f;
      data.perksData.listaPowerup[2].type = (PerkType)77;
      data.mystery.price = int.MaxValue;
      return Plain(data);
    };
    states["repeated-strings"] = () => {
      // Equal literals are one interned object: written once, referenced after.
      GameData data = Fresh();
      List<Perk> perks = data.perksData.listaPowerup;
      perks[0].description = "Life";
      perks[1].name = "Life";
      perks[1].description = null;
      perks[2].name = null;
      perks[2].description = "More lifes during the game";
      perks[3].description = perks[4].description;
      return Plain(data);
    };
    states["unicode-text"] = () => {
      GameData data = Fresh();
      List<Perk> perks = data.perksData.listaPowerup;
      perks[0].name = "Vita \u2665 pi\u00f9";
      perks[0].description = "\u00dcber \u00e9t\u00e9 \u65e5\u672c\u8a9e \ud83c\udff4\u200d\u2620\ufe0f \"quoted\" \\ tab\t";
      perks[1].description = new string('x', 200);
      perks[2].description = Repeat("\u00e8\u20ac", 3000);
      perks[3].name = "";
      return Plain(data);
    };
    states["spare-capacity"] = () => {
      GameData data = MidGame();
      var levels = new List<Level>(300);
      levels.AddRange(data.levelsData.listaLivelli);
      levels.Add(MakeLevel(99, false, false));
      levels.RemoveAt(levels.Count - 1);
      data.levelsData.SetLista(levels);
      data.perksData.SetLista(new List<Perk>(data.perksData.listaPowerup.ToArray()));
      return Plain(data);
    };
    states["distinct-equal-strings"] = () => {
      // Equal texts in separate objects: each written as a string record of its own.
      GameData data = Fresh();
      foreach (Perk perk in data.perksData.listaPowerup) {
        perk.name = new string("Same".ToCharArray());
        perk.description = new string("Same".ToCharArray());
      }
      return Plain(data);
    };
    states["non-finite-floats"] = () => {
      GameData data = MidGame();
      float zero = 0f;
      data.levelsData.listaLivelli[0].clockSpeed = zero / zero;
      data.levelsData.listaLivelli[1].clockSpeed = float.NaN;
      data.perksData.listaPowerup[0].actualSkillValue = float.PositiveInfinity;
      data.mystery.clockSpeed = float.NegativeInfinity;
      return Plain(data);
    };
    states["other-library"] = () => new State { Expected = MidGame(), Root = MidGame(), Binder = new RenamingBinder(LegacyLibrary) };
    states["shuffled-members"] = () => new State {
      Expected = MidGame(),
      Root = Shuffled.From(MidGame()),
      Binder = new RenamingBinder(typeof(GameData).Assembly.FullName)
    };
    states["level-root"] = () => new State { Root = MakeLevel(3, true, false) };
    states["list-root"] = () => new State { Root = new List<int> { 1, 2, 3 } };
    return states;
  }

  static State Plain(GameData data) { return new State { Expected = data, Root = data }; }

  static Level MakeLevel(int num, bool unlocked, bool completed) {
    var level = new Level();
    level.num = num;
    level.isUnlocked = unlocked;
    level.isCompleted = completed;
    level.pirateTarget = 10 + 5 * num;
    level.valueForPirate = 10 + 2 * num;
    level.clockSpeed = 1.0f - 0.06f * (num - 1);
    level.reward = 250 * num;
    level.price = num == 1 ? 0 : 1000 * num;
    return level;
  }

  static Level Mystery(bool unlocked) {
    var level = new Level();
    level.num = 11;
    level.isUnlocked = unlocked;
    level.pirateTarget = 0;
    level.valueForPirate = 15;
    level.clockSpeed = 0.8f;
    level.reward = 0;
    level.price = 50000;
    return level;
  }

  static List<Perk> DefaultPerks() {
    return new List<Perk> {
      new Perk("Life", "More lifes during the game", 3, 2000, 2.0f, PerkType.LIFE),
      new Perk("Clessidra", "More slow during the game", 7, 75, 5.0f, PerkType.CLESSIDRA),
      new Perk("Multiplier", "More coins during the game", 6, 150, 1.0f, PerkType.MULTIPLIER),
      new Perk("Diamond", "More diamonds during the game", 5, 75, 0.5f, PerkType.DIAMOND),
      new Perk("Boat", "powerup boat", 2, 25000, 1.0f, PerkType.BOAT),
    };
  }

  static GameData Snapshot(int money, int unlocked, int completed, bool mysteryUnlocked) {
    var data = new GameData();
    data.actualMoney = money;
    data.levelsData = new Livelli();
    for (int i = 1; i <= 10; i++) data.levelsData.AddLivello(MakeLevel(i, i <= unlocked, i <= completed));
    data.perksData = new PerkDataContainer();
    foreach (Perk perk in DefaultPerks()) data.perksData.AddPowerup(perk);
    data.mystery = Mystery(mysteryUnlocked);
    return data;
  }

  static GameData Fresh() { return Snapshot(0, 1, 0, false); }

  static GameData MidGame() {
    GameData data = Snapshot(12345, 5, 4, true);
    List<Perk> perks = data.perksData.listaPowerup;
    Upgrade(perks[0], 1, 1f, 20000);
    Upgrade(perks[1], 2, 0.5f, 400);
    Upgrade(perks[2], 3, 0.2f, 1200);
    Upgrade(perks[3], 1, 1f, 300);
    return data;
  }

  static GameData PerksMaxed() {
    GameData data = Snapshot(987654, 10, 10, true);
    foreach (Perk perk in data.perksData.listaPowerup) Upgrade(perk, perk.maxLevel - 1, 0.2f, 9999999);
    return data;
  }

  // Levels a perk up as the shop does: float steps added one at a time.
  static void Upgrade(Perk perk, int steps, float step, int price) {
    for (int i = 0; i < steps; i++) {
      perk.actualSkillValue += step;
      perk.actualLevel++;
    }
    perk.actualPrice = price;
  }

  static List<T> CopyByAdd<T>(List<T> items) {
    var copy = new List<T>();
    foreach (T item in items) copy.Add(item);
    return copy;
  }

  static string Repeat(string text, int count) {
    var builder = new StringBuilder();
    for (int i = 0; i < count; i++) builder.Append(text);
    return builder.ToString();
  }

  // ---- JSON in the shape brinewick-save prints ----

  static string Json(GameData data) {
    var json = new StringBuilder();
    json.Append("{\"actualMoney\":").Append(Int(data.actualMoney));
    json.Append(",\"levelsData\":{\"listaLivelli\":[");
    for (int i = 0; i < data.levelsData.listaLivelli.Count; i++) {
      if (i > 0) json.Append(',');
      LevelJson(json, data.levelsData.listaLivelli[i]);
    }
    json.Append("]},\"perksData\":{\"listaPowerup\":[");
    for (int i = 0; i < data.perksData.listaPowerup.Count; i++) {
      if (i > 0) json.Append(',');
      Perk perk = data.perksData.listaPowerup[i];
      json.Append("{\"name\":").Append(Text(perk.name));
      json.Append(",\"description\":").Append(Text(perk.description));
      json.Append(",\"maxLevel\":").Append(Int(perk.maxLevel));
      json.Append(",\"actualLevel\":").Append(Int(perk.actualLevel));
      json.Append(",\"actualPrice\":").Append(Int(perk.actualPrice));
      json.Append(",\"actualSkillValue\":").Append(Float(perk.actualSkillValue));
      json.Append(",\"type\":").Append(Int((int)perk.type)).Append('}');
    }
    json.Append("]},\"mystery\":");
    if (data.mystery == null) json.Append("null");
    else LevelJson(json, data.mystery);
    return json.Append('}').ToString();
  }

  static void LevelJson(StringBuilder json, Level level) {
    json.Append("{\"num\":").Append(Int(level.num));
    json.Append(",\"isUnlocked\":").Append(level.isUnlocked ? "true" : "false");
    json.Append(",\"isCompleted\":").Append(level.isCompleted ? "true" : "false");
    json.Append(",\"pirateTarget\":").Append(Int(level.pirateTarget));
    json.Append(",\"valueForPirate\":").Append(Int(level.valueForPirate));
    json.Append(",\"clockSpeed\":").Append(Float(level.clockSpeed));
    json.Append(",\"reward\":").Append(Int(level.reward));
    json.Append(",\"price\":").Append(Int(level.price)).Append('}');
  }

  static string Int(int value) { return value.ToString(CultureInfo.InvariantCulture); }

  static string Float(float value) {
    if (float.IsNaN(value)) return "\"NaN\"";
    if (float.IsPositiveInfinity(value)) return "\"Infinity\"";
    if (float.IsNegativeInfinity(value)) return "\"-Infinity\"";
    if (value == 0f && 1f / value < 0f) return "-0.0";  // the platform prints negative zero as "0"
    return value.ToString("R", CultureInfo.InvariantCulture);
  }

  // ASCII only, everything else as \u escapes, so the console encoding cannot alter it.
  static string Text(string text) {
    if (text == null) return "null";
    var json = new StringBuilder("\"");
    foreach (char c in text) {
      if (c == '"' || c == '\\') json.Append('\\').Append(c);
      else if (c < 0x20 || c > 0x7e) json.Append("\\u").Append(((int)c).ToString("x4"));
      else json.Append(c);
    }
    return json.Append('"').ToString();
  }

  // ---- Binders ----

  // Records the game's types under another library name, and the Shuffled* stand-ins under the
  // game's type names.
  class RenamingBinder : SerializationBinder {
    readonly string library;

    public RenamingBinder(string library) { this.library = library; }

    public override Type BindToType(string assemblyName, string typeName) { return null; }

    public override void BindToName(Type type, out string assemblyName, out string typeName) {
      assemblyName = null;
      typeName = null;
      if (IsGameType(type)) {
        assemblyName = library;
        typeName = GameName(type);
      } else if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>) &&
                 IsGameType(type.GetGenericArguments()[0])) {
        typeName = "System.Collections.Generic.List`1[[" + GameName(type.GetGenericArguments()[0]) + ", " + library + "]]";
      }
    }

    static bool IsGameType(Type type) {
      return type.Assembly == typeof(GameData).Assembly || type.Name.StartsWith("Shuffled", StringComparison.Ordinal);
    }

    static string GameName(Type type) {
      return type.Name.StartsWith("Shuffled", StringComparison.Ordinal) ? type.Name.Substring(8) : type.FullName;
    }
  }

  // Finds the game's types whatever library a stream names for them.
  class ReadingBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
      switch (typeName) {
        case "GameData": return typeof(GameData);
        case "Livelli": return typeof(Livelli);
        case "PerkDataContainer": return typeof(PerkDataContainer);
        case "Level": return typeof(Level);
        case "Perk": return typeof(Perk);
        case "PerkType": return typeof(PerkType);
      }
      if (typeName.StartsWith("System.Collections.Generic.List`1[[Level,", StringComparison.Ordinal)) return typeof(List<Level>);
      if (typeName.StartsWith("System.Collections.Generic.List`1[[Perk,", StringComparison.Ordinal)) return typeof(List<Perk>);
      return null;
    }
  }
}

// The game's records with their fields declared in other orders; written under the game's names.
[Serializable]
class ShuffledLevel {
  public int price;
  public float clockSpeed;
  public int reward;
  public bool isCompleted;
  public int num;
  public int valueForPirate;
  public bool isUnlocked;
  public int pirateTarget;
}

[Serializable]
class ShuffledPerk {
  public PerkType type;
  public float actualSkillValue;
  public string description;
  public int actualPrice;
  public string name;
  public int actualLevel;
  public int maxLevel;
}

[Serializable]
class ShuffledLivelli {
  public List<ShuffledLevel> listaLivelli = new List<ShuffledLevel>();
}

[Serializable]
class ShuffledPerkDataContainer {
  public List<ShuffledPerk> listaPowerup = new List<ShuffledPerk>();
}

[Serializable]
class ShuffledGameData {
  public ShuffledLevel mystery;
  public ShuffledPerkDataContainer perksData;
  public int actualMoney;
  public ShuffledLivelli levelsData;
}

static class Shuffled {
  public static ShuffledGameData From(GameData data) {
    var shuffled = new ShuffledGameData();
    shuffled.actualMoney = data.actualMoney;
    shuffled.levelsData = new ShuffledLivelli();
    foreach (Level level in data.levelsData.listaLivelli) shuffled.levelsData.listaLivelli.Add(From(level));
    shuffled.perksData = new ShuffledPerkDataContainer();
    foreach (Perk perk in data.perksData.listaPowerup) {
      var copy = new ShuffledPerk();
      copy.type = perk.type;
      copy.actualSkillValue = perk.actualSkillValue;
      copy.description = perk.description;
      copy.actualPrice = perk.actualPrice;
      copy.name = perk.name;
      copy.actualLevel = perk.actualLevel;
      copy.maxLevel = perk.maxLevel;
      shuffled.perksData.listaPowerup.Add(copy);
    }
    shuffled.mystery = data.mystery == null ? null : From(data.mystery);
    return shuffled;
  }

  static ShuffledLevel From(Level level) {
    var copy = new ShuffledLevel();
    copy.price = level.price;
    copy.clockSpeed = level.clockSpeed;
    copy.reward = level.reward;
    copy.isCompleted = level.isCompleted;
    copy.num = level.num;
    copy.valueForPirate = level.valueForPirate;
    copy.isUnlocked = level.isUnlocked;
    copy.pirateTarget = level.pirateTarget;
    return copy;
  }
}
