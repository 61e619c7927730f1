// The save record as the framework's own BinaryFormatter sees it, to check our files against.
//   mono SaveFilePeer.exe dump FILE            prints every field as key=value, in order
//   mono SaveFilePeer.exe write VALUES FILE    builds a record from key=value lines and saves it
//   mono SaveFilePeer.exe defaults FILE        saves a freshly constructed record
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData
{
    public int currentRound;
    public int selectedCountry;
    public int exp;
    public int cash;
    public int gem;
    public int level;
    public int motUpLvl;
    public int motCostLvl;
    public int motDownLvl;
    public int tirUpLvl;
    public int tirCostLvl;
    public int tirDownLvl;
    public int roundOneWhichMatch;
    public int roundTwoWhichMatch;
    public int finalMatchNum;
    public float motivation;
    public float tired;
    public bool continueTour;
    public bool hak1;
    public bool hak2;
    public bool championed;
    public bool isRated;
    public bool roundOnePassed;
    public bool roundTwoPassed;
    public bool tutoDone;
    public bool managerTutoDone;
    public bool loadoutTutoDone;
    public DateTime saveDate1;
    public DateTime saveDate2;
    public bool[] buyedFlags;
    public int roundOneWinner;
    public int roundTwoWinner;
    public int[] playoffWinners;
    public int[] groupTeamsSort;
    public int[] groupWinners;
    public int[] finalTeams;
    public int[,] champions;
    public int[,] groupScores;
    public int[,] grp;
    public float tempoValue;
    public int formationSortNum;
    public int playingStyleNum;
    public List<int> shirtNumFormationSort;
    public int keeper1ShirtNum;
    public int keeper2ShirtNum;
    public int playedMatchNum;

    public PlayerData()
    {
        buyedFlags = new bool[36];
        groupTeamsSort = new int[24];
        groupWinners = new int[16];
        finalTeams = new int[2];
        champions = new int[36, 1];
        groupScores = new int[24, 8];
        grp = new int[6, 4];
        shirtNumFormationSort = new List<int>();
    }
}

// The game's record lives in the game's own assembly; map it to ours both ways.
sealed class GameAssemblyBinder : SerializationBinder
{
    const string GameAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    public override void BindToName(Type type, out string assemblyName, out string typeName)
    {
        assemblyName = null;
        typeName = null;
        if (type == typeof(PlayerData))
        {
            assemblyName = GameAssembly;
            typeName = "PlayerData";
        }
    }

    public override Type BindToType(string assemblyName, string typeName)
    {
        return typeName == "PlayerData" ? typeof(PlayerData) : null;
    }
}

static class SaveFilePeer
{
    static BinaryFormatter Formatter()
    {
        var formatter = new BinaryFormatter();
        formatter.Binder = new GameAssemblyBinder();
        return formatter;
    }

    static string Bits(float f)
    {
        return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8");
    }

    static float FromBits(string hex)
    {
        return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(hex, NumberStyles.HexNumber)), 0);
    }

    static string Join<T>(IEnumerable<T> values, Func<T, string> format)
    {
        var sb = new StringBuilder();
        foreach (T v in values)
        {
            if (sb.Length > 0) sb.Append(',');
            sb.Append(format(v));
        }
        return sb.ToString();
    }

    static string Format(object value)
    {
        if (value == null) return "null";
        if (value is int) return ((int)value).ToString(CultureInfo.InvariantCulture);
        if (value is float) return Bits((float)value);
        if (value is bool) return (bool)value ? "1" : "0";
        if (value is DateTime)
        {
            var d = (DateTime)value;
            return d.Ticks.ToString(CultureInfo.InvariantCulture) + ":" + ((int)d.Kind).ToString(CultureInfo.InvariantCulture);
        }
        if (value is bool[])
        {
            var a = (bool[])value;
            return a.Length + ":" + Join(a, b => b ? "1" : "0");
        }
        if (value is int[])
        {
            var a = (int[])value;
            return a.Length + ":" + Join(a, i => i.ToString(CultureInfo.InvariantCulture));
        }
        if (value is int[,])
        {
            var g = (int[,])value;
            var flat = new List<int>();
            foreach (int i in g) flat.Add(i);
            return g.GetLength(0) + "x" + g.GetLength(1) + ":" + Join(flat, i => i.ToString(CultureInfo.InvariantCulture));
        }
        if (value is List<int>)
        {
            var l = (List<int>)value;
            return l.Count + ":" + Join(l, i => i.ToString(CultureInfo.InvariantCulture));
        }
        throw new InvalidOperationException("no format for " + value.GetType());
    }

    static int[] Ints(string list)
    {
        if (list.Length == 0) return new int[0];
        return Array.ConvertAll(list.Split(','), s => int.Parse(s, CultureInfo.InvariantCulture));
    }

    static object Parse(Type type, string text)
    {
        if (text == "null") return null;
        if (type == typeof(int)) return int.Parse(text, CultureInfo.InvariantCulture);
        if (type == typeof(float)) return FromBits(text);
        if (type == typeof(bool)) return text == "1";
        if (type == typeof(DateTime))
        {
            string[] parts = text.Split(':');
            return new DateTime(long.Parse(parts[0], CultureInfo.InvariantCulture), (DateTimeKind)int.Parse(parts[1]));
        }
        int colon = text.IndexOf(':');
        string shape = text.Substring(0, colon);
        int[] values = Ints(text.Substring(colon + 1));
        if (type == typeof(bool[])) return Array.ConvertAll(values, i => i != 0);
        if (type == typeof(int[])) return values;
        if (type == typeof(List<int>)) return new List<int>(values);  // capacity = count
        if (type == typeof(int[,]))
        {
            string[] dims = shape.Split('x');
            var g = new int[int.Parse(dims[0]), int.Parse(dims[1])];
            Buffer.BlockCopy(values, 0, g, 0, values.Length * sizeof(int));
            return g;
        }
        throw new InvalidOperationException("no parser for " + type);
    }

    static FieldInfo[] Fields()
    {
        return typeof(PlayerData).GetFields(BindingFlags.Public | BindingFlags.Instance);
    }

    static void Save(PlayerData data, string file)
    {
        using (var stream = File.Create(file)) Formatter().Serialize(stream, data);
    }

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "dump")
            {
                PlayerData data;
                using (var stream = File.OpenRead(args[1])) data = (PlayerData)Formatter().Deserialize(stream);
                foreach (FieldInfo f in Fields()) Console.WriteLine(f.Name + "=" + Format(f.GetValue(data)));
                return 0;
            }
            if (args.Length == 3 && args[0] == "write")
            {
                var data = new PlayerData();
                foreach (string line in File.ReadAllLines(args[1]))
                {
                    if (line.Length == 0) continue;
                    int eq = line.IndexOf('=');
                    FieldInfo f = typeof(PlayerData).GetField(line.Substring(0, eq));
                    if (f == null) throw new InvalidOperationException("unknown field in " + line);
                    f.SetValue(data, Parse(f.FieldType, line.Substring(eq + 1)));
                }
                Save(data, args[2]);
                return 0;
            }
            if (args.Length == 2 && args[0] == "defaults")
            {
                Save(new PlayerData(), args[1]);
                return 0;
            }
            Console.Error.WriteLine("usage: SaveFilePeer.exe dump FILE | write VALUES FILE | defaults FILE");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e);
            return 1;
        }
    }
}
