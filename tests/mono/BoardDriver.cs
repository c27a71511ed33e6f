// Writes and reads the board save file with the runtime's own BinaryFormatter,
// so the game's codec can be checked against a real writer and reader.
//   BoardDriver write FILE BOARD   BOARD is "none" or "cell,level,amount,kind;..."
//   BoardDriver read FILE          prints the board in the same form
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public enum WarriorType { Swordman, Archer, Giant, Elephant }

[Serializable]
public struct MergeUnitData {
  public int CellID { get; private set; }
  public int Level { get; private set; }
  public int Amount { get; private set; }
  public WarriorType WarriorType { get; private set; }

  public MergeUnitData(int cellID, int level, int amount, WarriorType warriorType) {
    CellID = cellID;
    Level = level;
    Amount = amount;
    WarriorType = warriorType;
  }
}

[Serializable]
public struct MergeUnitsList {
  private List<MergeUnitData> _mergeUnitsData;

  public IReadOnlyList<MergeUnitData> MergeUnitsDataList { get { return _mergeUnitsData; } }

  public void AddUnitData(MergeUnitData data) {
    if (_mergeUnitsData == null) _mergeUnitsData = new List<MergeUnitData>();
    _mergeUnitsData.Add(data);
  }
}

public static class BoardDriver {
  static MergeUnitsList Parse(string text) {
    var board = new MergeUnitsList();
    if (text == "none") return board;
    foreach (var record in text.Split(';')) {
      var fields = record.Split(',');
      board.AddUnitData(new MergeUnitData(int.Parse(fields[0]), int.Parse(fields[1]), int.Parse(fields[2]),
                                          (WarriorType)int.Parse(fields[3])));
    }
    return board;
  }

  static string Format(MergeUnitsList board) {
    if (board.MergeUnitsDataList == null) return "none";
    var records = new List<string>();
    foreach (var data in board.MergeUnitsDataList) {
      records.Add(string.Format("{0},{1},{2},{3}", data.CellID, data.Level, data.Amount, (int)data.WarriorType));
    }
    return string.Join(";", records);
  }

  public static int Main(string[] arguments) {
    if (arguments.Length == 3 && arguments[0] == "write") {
      using (var file = File.Create(arguments[1])) new BinaryFormatter().Serialize(file, Parse(arguments[2]));
      return 0;
    }
    if (arguments.Length == 2 && arguments[0] == "read") {
      using (var file = File.OpenRead(arguments[1])) Console.WriteLine(Format((MergeUnitsList)new BinaryFormatter().Deserialize(file)));
      return 0;
    }
    Console.Error.WriteLine("usage: BoardDriver write FILE BOARD | read FILE");
    return 2;
  }
}
