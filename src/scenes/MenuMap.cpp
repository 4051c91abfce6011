/*
 * Puts the level boxes, the Mystery box and the buy panel on the menu canvas and wires them to the
 * components that do the loading and buying. A tap goes from a box's button straight to its
 * component's LoadLevel. The way back is polling: frame hooks read the component's record or the
 * chosen name and set the locks, the label alpha and the panel title, so nothing has to notify the
 * widgets. The hooks hold handles and test them before use, as the objects may be gone by then.
 */
#include "scenes/MenuMap.h"

#include <functional>
#include <string>

#include "menu/LevelBox.h"
#include "menu/MysteryBox.h"
#include "menu/UnlockLevel.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/kit/Captions.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "progress/Level.h"
#include "scenes/ClickSound.h"
#include "scenes/FrameHook.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPanels.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiLabels;
using L = MenuLayout;

constexpr engine::LabelStyle BOX_NUMBER{.fontSize = L::BOX_NUMBER_SIZE, .width = 160};
constexpr engine::LabelStyle MYSTERY_LABEL{.fontSize = 52, .width = 240};
constexpr float LOCKED_LABEL_ALPHA = 0.5f;

// While the box's record is for sale: its lock shows and its label dims.
void ShowLockWhileForSale(SceneObject& box, SceneObject& lock, engine::TextLabel& label, std::function<bool()> locked) {
  // The hook belongs to the box and not to the lock, because it switches the lock itself off and
  // on again.
  box.AddComponent<FrameHook>([lock = engine::HandleOf(lock), label = engine::HandleOf(label), locked] {
    if (!lock || !label) return;
    const bool forSale = locked();
    lock->SetActive(forSale);
    // The alpha is set outright, not multiplied, so repeating this does not fade the label
    // further: 0.5 while for sale, 1 otherwise.
    label->SetColor(label->GetColor().WithAlpha(forSale ? LOCKED_LABEL_ALPHA : 1));
  });
}

// The number counts from 1 and the table from 0, so box 4 stands at LEVEL_BOXES[3], which is {860,
// 660}. A number outside 1 to 10 has no place in the table.
void LevelBoxAt(Runtime& rt, SceneObject& canvas, int num) {
  SceneObject& box = UiBoxes::Picture(rt, "Level" + std::to_string(num), &canvas, "menu_level_box",
                                      L::LEVEL_BOXES[static_cast<std::size_t>(num - 1)], L::BOX_SIZE, L::BOX_SIZE);
  LevelBox& levelBox = box.AddComponent<LevelBox>();
  levelBox.numLevel = num;
  const engine::Handle<LevelBox> handle = engine::HandleOf(levelBox);
  box.AddComponent<engine::Button>().AddClickHandler(levelBox, [&levelBox] { levelBox.LoadLevel(); });
  ClickSound::On(box);
  // The completion marker is the box's first child.
  UiBoxes::Picture(rt, "Completed", &box, "menu_level_done", L::BOX_DONE, L::DONE_SIZE, L::DONE_SIZE).SetActive(false);
  // Created after the marker, like the lock below, which keeps the marker first among the
  // children.
  engine::TextLabel& number = UiLabels::Text(rt, "Number", &box, std::to_string(num), L::BOX_NUMBER, BOX_NUMBER);
  SceneObject& lock = UiBoxes::Picture(rt, "Lock", &box, "menu_level_lock", L::BOX_LOCK, L::LOCK_WIDTH, L::LOCK_HEIGHT);
  // Without a record the answer is false, so the lock stays hidden and the number opaque until the
  // component has its level.
  ShowLockWhileForSale(box, lock, number, [handle] { return handle && handle->level && !handle->level->isUnlocked; });
}

void MysteryBoxAt(Runtime& rt, SceneObject& canvas) {
  SceneObject& box = UiBoxes::Picture(rt, "Mystery", &canvas, "menu_mystery_box", L::MYSTERY_BOX, L::MYSTERY_WIDTH,
                                      L::MYSTERY_HEIGHT);
  MysteryBox& mystery = box.AddComponent<MysteryBox>();
  const engine::Handle<MysteryBox> handle = engine::HandleOf(mystery);
  box.AddComponent<engine::Button>().AddClickHandler(mystery, [&mystery] { mystery.LoadLevel(); });
  ClickSound::On(box);
  engine::TextLabel& label = UiLabels::Caption(rt, "Label", &box, "menu.mystery", L::MYSTERY_LABEL, MYSTERY_LABEL);
  SceneObject& lock =
      UiBoxes::Picture(rt, "Lock", &box, "menu_level_lock", L::MYSTERY_LOCK, L::LOCK_WIDTH, L::LOCK_HEIGHT);
  ShowLockWhileForSale(box, lock, label,
                       [handle] { return handle && handle->mysteryLevel && !handle->mysteryLevel->isUnlocked; });
}

}  // namespace

void MenuMap::BuildBoxes(SceneObject& canvas) {
  Runtime& rt = canvas.GetRuntime();
  for (int num = 1; num <= static_cast<int>(L::LEVEL_BOXES.size()); ++num) LevelBoxAt(rt, canvas, num);
  MysteryBoxAt(rt, canvas);
}

void MenuMap::BuildBuyPanel(SceneObject& canvas) {
  Runtime& rt = canvas.GetRuntime();
  // The component gets an object of its own beside the sheet, so hiding the panel does not
  // deactivate it.
  UnlockLevel& buy = rt.CreateObject("UnlockLevel", &canvas).AddComponent<UnlockLevel>();
  SceneObject& sheet = MenuPanels::Purchase(rt, "BuyPanel", canvas, "BuyButton", "menu.buy",
                                            [handle = engine::HandleOf(buy)] {
                                              if (handle) handle->ConfirmBUY();
                                            });
  SceneObject& board = *sheet.FindChild("Board");
  // The title names what is for sale.
  board.AddComponent<FrameHook>([title = engine::HandleOf(*board.FindChild("Title")->FindComponent<engine::TextLabel>()),
                                 buy = engine::HandleOf(buy)] {
    if (!title || !buy) return;
    // The Mystery box has a caption of its own; for anything else the name is passed into the
    // level caption.
    title->SetText(buy->nome == MysteryBox::nome ? engine::Captions::Text("menu.buy.mystery")
                                                 : engine::Captions::Text("menu.buy.level", buy->nome));
  });
  // These lookups rely on the child names that MenuPanels::Purchase gives its labels; a rename
  // there must be repeated here, since the result is dereferenced at once.
  buy.priceText = board.FindChild("Price_Txt")->FindComponent<engine::TextLabel>();
  buy.unlockLevelPanel = &sheet;
  buy.notEnoughMoneyPanel = &MenuPanels::Warning(rt, "NotEnoughMoney", canvas);
}

}  // namespace brinewick
