// The saved records as the platform build declares them. Compiled on its own into Brinewick.dll:
// that name and the version below give the library name saves record for these types.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public enum PerkType { LIFE = 0, CLESSIDRA = 1, MULTIPLIER = 2, DIAMOND = 3, BOAT = 4 }

[Serializable]
public class Level {
  public int num;
  public bool isUnlocked;
  public bool isCompleted;
  public int pirateTarget;
  public int valueForPirate;
  public float clockSpeed;
  public int reward;
  public int price;
}

[Serializable]
public class Perk {
  public string name;
  public string description;
  public int maxLevel;
  public int actualLevel;
  public int actualPrice;
  public float actualSkillValue;
  public PerkType type;

  public Perk(string name, string description, int maxLevel, int actualPrice, float actualValue, PerkType type) {
    this.name = name;
    this.description = description;
    this.maxLevel = maxLevel;
    this.actualLevel = 1;
    this.actualPrice = actualPrice;
    this.actualSkillValue = actualValue;
    this.type = type;
  }
}

[Serializable]
public class Livelli {
  public List<Level> listaLivelli = new List<Level>();

  public void AddLivello(Level level) { listaLivelli.Add(level); }
  public List<Level> GetListaLivelli() { return listaLivelli; }
  public void SetLista(List<Level> lista) { listaLivelli = lista; }
}

[Serializable]
public class PerkDataContainer {
  public List<Perk> listaPowerup = new List<Perk>();

  public void AddPowerup(Perk perk) { listaPowerup.Add(perk); }
  public List<Perk> GetListaPowerups() { return listaPowerup; }
  public void SetLista(List<Perk> lista) { listaPowerup = lista; }
}

[Serializable]
public class GameData {
  public int actualMoney;
  public Livelli levelsData;
  public PerkDataContainer perksData;
  public Level mystery;
}
