/*
 * Taps points on a headless screen and checks who gets them: a button, or the listeners of the
 * world behind the interface. A scene provides one canvas, buttons that record their names and a
 * listener that records the points it is given, so a test compares two lists after its taps.
 * Positions are given in canvas pixels, which match screen pixels on the default 1080 x 1920
 * screen. Tables that change a scene build a new one for each row, so nothing carries over from
 * the row before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRect.h"

using namespace engine;

namespace {

class WorldListener : public Component {};

// Gives the options as one expression, because UiScene needs them in its member initializer list,
// before its body runs.
HeadlessRuntime::Options ScreenOptions(int width, int height) {
  HeadlessRuntime::Options options;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

// A canvas on a chosen screen, a world tap listener, and buttons that write their name when clicked.
struct UiScene {
  std::vector<std::string> clicks;  // declared before the runtime, which may still call into them
  std::vector<Vector3> worldTaps;
  HeadlessRuntime runtime;
  // Refers to a component inside the runtime, so it has to be declared after it.
  Canvas& canvas;

  explicit UiScene(int width = 1080, int height = 1920)
      : runtime(ScreenOptions(width, height)),
        canvas(runtime.CreateObject("Canvas").AddComponent<Canvas>()) {
    WorldListener& world = runtime.CreateObject("World").AddComponent<WorldListener>();
    // The listener captures this, as do the buttons' handlers, so a scene must stay where it was
    // built and not be copied or moved.
    runtime.GetInput().AddTapListener(world, [this](Vector3 p) { worldTaps.push_back(p); });
  }

  // A null parent means the scene's own canvas. The position is the rect's centre, counted on the
  // canvas and not from the parent: "backChild" gets the same {540, 960} as "back" and lies in its
  // middle.
  Button& AddButton(const std::string& name, SceneObject* parent, Vector3 position, float width, float height) {
    SceneObject& object = runtime.CreateObject(name, parent ? parent : &canvas.Object());
    object.GetTransform().SetPosition(position);
    object.AddComponent<UiRect>(width, height);
    Button& button = object.AddComponent<Button>();
    // The name is captured by value, since the handler outlives the parameter.
    button.AddClickHandler(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  // Tap and step go together, so that the lists are read after the frame that handled the tap.
  void TapAndStep(float x, float y) {
    runtime.Tap(x, y);
    runtime.Step(0.016f);
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(UiInput, TheButtonLastInTreeOrderWinsWhereButtonsOverlap) {
  UiScene ui;
  Button& back = ui.AddButton("back", nullptr, {540, 960}, 600, 600);
  ui.AddButton("backChild", &back.Object(), {540, 960}, 300, 300);
  ui.AddButton("front", nullptr, {540, 960}, 100, 100);  // a later sibling covers the earlier one's child
  ui.TapAndStep(540, 960);
  // The half widths are 300, 150 and 50. An offset of 120 is past "front" but inside "backChild",
  // and 250 is past "backChild" but inside "back".
  ui.TapAndStep(540 + 120, 960);
  ui.TapAndStep(540 + 250, 960);
  EXPECT_EQ(ui.clicks, (Names{"front", "backChild", "back"}));
  EXPECT_TRUE(ui.worldTaps.empty());
  // A tap that a button took is gone from the input's own list as well, so code that polls Taps()
  // does not see it either.
  EXPECT_TRUE(ui.runtime.GetInput().Taps().empty());
}

TEST(UiInput, TapsOnNoButtonReachTheWorldListeners) {
  UiScene ui;
  ui.AddButton("play", nullptr, {540, 274}, 400, 200);
  ui.TapAndStep(100, 1500);
  ASSERT_EQ(ui.worldTaps.size(), 1u);
  EXPECT_EQ(ui.worldTaps[0], Vector3(100, 1500));
  EXPECT_EQ(ui.runtime.GetInput().Taps().size(), 1u);
  ui.TapAndStep(540, 274);
  // Still the one tap from before: the second went to the button and not to the world.
  EXPECT_EQ(ui.worldTaps.size(), 1u);
  EXPECT_EQ(ui.clicks, (Names{"play"}));
}

TEST(UiInput, HigherSortingOrderCanvasIsTappedFirst) {
  UiScene ui;
  ui.canvas.SetSortingOrder(5);
  ui.AddButton("onTopCanvas", nullptr, {540, 960}, 200, 200);
  // Created later, this canvas would be on top if the orders were equal, so order 5 on the first
  // one has to overrule scene order.
  SceneObject& later = ui.runtime.CreateObject("LaterCanvas");
  later.AddComponent<Canvas>();
  ui.AddButton("onLowerCanvas", &later, {540, 960}, 200, 200);
  ui.TapAndStep(540, 960);
  EXPECT_EQ(ui.clicks, (Names{"onTopCanvas"}));
}

// The front button lies under a panel, over the back button; each case changes them and says which
// button a tap on both gets, and whether the tap goes on to the world.
TEST(UiInput, SkippedBlockingAndLockedButtons) {
  struct PanelButtons {
    Button& back;
    Button& front;
    SceneObject& panel;
  };
  struct Case {
    const char* name;
    std::function<void(PanelButtons&)> change;
    Names clicks;
    // Zero together with an empty list of clicks means the tap was consumed: no button clicked and
    // the world did not get it.
    std::size_t worldTaps;
  };
  // The rows separate two outcomes. A front button that is inactive, disabled or in a group that
  // lets taps through is skipped, and "back" gets the tap. One that is merely not interactable
  // still stops the tap, and nothing is clicked.
  const std::vector<Case> cases{
      {"nothing changed", [](PanelButtons&) {}, {"front"}, 0},
      {"front inactive", [](PanelButtons& p) { p.front.Object().SetActive(false); }, {"back"}, 0},
      {"panel inactive", [](PanelButtons& p) { p.panel.SetActive(false); }, {"back"}, 0},
      {"front component disabled", [](PanelButtons& p) { p.front.SetEnabled(false); }, {"back"}, 0},
      {"front not interactable: consumed, not clicked", [](PanelButtons& p) { p.front.SetInteractable(false); }, {}, 0},
      {"panel group not interactable: consumed, not clicked",
       [](PanelButtons& p) { p.panel.AddComponent<FadeGroup>().SetInteractable(false); }, {}, 0},
      {"panel group lets taps through", [](PanelButtons& p) { p.panel.AddComponent<FadeGroup>().SetBlocksTaps(false); },
       {"back"}, 0},
      {"a disabled group has no effect",
       [](PanelButtons& p) {
         FadeGroup& group = p.panel.AddComponent<FadeGroup>();
         // Set before the group is disabled, so that the group would let taps through if it still
         // counted. "front" getting the tap shows that it does not.
         group.SetBlocksTaps(false);
         group.SetEnabled(false);
       },
       {"front"}, 0},
      {"both let taps through: the world gets it",
       [](PanelButtons& p) {
         // The panel's group covers "front" alone, as "back" is not under the panel and needs a
         // group of its own.
         p.panel.AddComponent<FadeGroup>().SetBlocksTaps(false);
         p.back.Object().AddComponent<FadeGroup>().SetBlocksTaps(false);
       },
       {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    Button& back = ui.AddButton("back", nullptr, {540, 960}, 500, 500);
    SceneObject& panel = ui.runtime.CreateObject("panel", &ui.canvas.Object());
    Button& front = ui.AddButton("front", &panel, {540, 960}, 200, 200);
    PanelButtons parts{back, front, panel};
    // No step comes between the change and the tap, so the new state has to count in the very next
    // frame.
    c.change(parts);
    ui.TapAndStep(540, 960);
    EXPECT_EQ(ui.clicks, c.clicks);
    EXPECT_EQ(ui.worldTaps.size(), c.worldTaps);
  }
}

// A 400 x 200 button authored at (540, 274) on the reference canvas, seen on other screens.
TEST(UiInput, CanvasScaleAndCentringOnOtherScreens) {
  struct Case {
    int width, height;
    float scale;
    // The rect starts at its corner with the smallest x and y: {340, 174, 400, 200} has its centre
    // at (540, 274).
    Rect onScreen;
  };
  // The scale is the smaller of width / 1080 and height / 1920, and the space left over is split
  // evenly. On 1080 x 1800 it is 0.9375, so the canvas is 1012.5 wide with bars of 33.75. The
  // button's centre falls on x = 540 * 0.9375 + 33.75 = 540 and y = 274 * 0.9375 = 256.875, and
  // taking off half of 375 x 187.5 gives 352.5 and 163.125. On 1080 x 2400 the scale is 1 and a
  // bar of 240 moves y from 174 to 414.
  const std::vector<Case> cases{
      {1080, 1920, 1.0f, {340, 174, 400, 200}},
      {720, 1280, 2.0f / 3.0f, {226.6667f, 116, 266.6667f, 133.3333f}},
      {1080, 1800, 0.9375f, {352.5f, 163.125f, 375, 187.5f}},  // wider: bars left and right
      {1080, 2400, 1.0f, {340, 414, 400, 200}},                // taller: bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    UiScene ui(c.width, c.height);
    Button& play = ui.AddButton("play", nullptr, {540, 274}, 400, 200);
    EXPECT_NEAR(ui.canvas.ScaleFactor(), c.scale, 1e-6);
    // value() throws if the button has no rect on the screen, which fails the row here.
    const Rect rect = play.Object().FindComponent<UiRect>()->ScreenRect().value();
    EXPECT_NEAR(rect.x, c.onScreen.x, 1e-3);
    EXPECT_NEAR(rect.y, c.onScreen.y, 1e-3);
    EXPECT_NEAR(rect.width, c.onScreen.width, 1e-3);
    EXPECT_NEAR(rect.height, c.onScreen.height, 1e-3);
    // There and back again: the two conversions have to undo each other, bars and scale included.
    // The rect checks above tie the screen side to fixed numbers.
    const Vector3 back = ui.canvas.ScreenToCanvas(ui.canvas.CanvasToScreen({540, 274}));
    EXPECT_NEAR(back.x, 540, 1e-3);
    EXPECT_NEAR(back.y, 274, 1e-3);

    const Rect& r = c.onScreen;
    const Vector3 centre = r.Center();
    ui.TapAndStep(r.x + 1, r.y + 1);                    // hits, just inside a corner
    ui.TapAndStep(r.x + r.width - 1, r.y + r.height - 1);  // hits, just inside the opposite corner
    ui.TapAndStep(r.x - 1, centre.y);                   // just outside each edge: the world's
    ui.TapAndStep(r.x + r.width + 1, centre.y);
    ui.TapAndStep(centre.x, r.y - 1);
    ui.TapAndStep(centre.x, r.y + r.height + 1);
    EXPECT_EQ(ui.clicks, (Names{"play", "play"}));
    // One miss for each edge. A rect reaching too far on one side would catch its tap and lower
    // this count.
    EXPECT_EQ(ui.worldTaps.size(), 4u);
  }
}

TEST(UiInput, ObjectScaleResizesTheRect) {
  UiScene ui;
  SceneObject& panel = ui.runtime.CreateObject("panel", &ui.canvas.Object());
  panel.GetTransform().SetLocalPosition({540, 960});
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  // The position passed here does not last, as the next line sets a local one.
  Button& ok = ui.AddButton("ok", &panel, {0, 0}, 400, 200);
  ok.Object().GetTransform().SetLocalPosition({100, 0});  // 50 canvas pixels at the panel's scale
  // The centre is 540 + 100 * 0.5 = 590 by 960, and the size 400 x 200 halves to 200 x 100. That
  // puts the corner at 590 - 100 = 490 and 960 - 50 = 910.
  EXPECT_EQ(ok.Object().FindComponent<UiRect>()->CanvasRect(), (Rect{490, 910, 200, 100}));
  // One pixel left of the edge at 490, so this tap is the world's; the next one lies just inside.
  ui.TapAndStep(489, 960);
  ui.TapAndStep(491, 960);
  EXPECT_EQ(ui.clicks, (Names{"ok"}));
  EXPECT_EQ(ui.worldTaps.size(), 1u);
}

TEST(UiInput, AButtonUnderNoCanvasHasNoRectAndIsNeverTapped) {
  // Declared before the scene so that it outlives the handler that counts into it.
  int clicks = 0;
  UiScene ui;
  SceneObject& loose = ui.runtime.CreateObject("loose");
  // Centred on the origin, this would reach 1000 by 2000 and cover the tap at (540, 960). The miss
  // is therefore due to the lack of a canvas and not to the position.
  loose.AddComponent<UiRect>(2000, 4000);
  Button& button = loose.AddComponent<Button>();
  button.AddClickHandler(button, [&clicks] { ++clicks; });
  EXPECT_FALSE(loose.FindComponent<UiRect>()->ScreenRect().has_value());
  ui.TapAndStep(540, 960);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.worldTaps.size(), 1u);
  EXPECT_EQ(UiInput::ButtonAt(ui.runtime, {540, 960}), nullptr);
}

TEST(UiInput, AClickMayOpenAPopupCanvasThatTakesTheNextTap) {
  UiScene ui;
  Button& open = ui.AddButton("open", nullptr, {540, 960}, 400, 400);
  // Runs after the handler from AddButton that records the name, and changes the tree while a tap
  // is being handled. The new button lies under the same point, yet the tap that opened it must
  // not reach it as well.
  open.AddClickHandler(open, [&ui] {
    SceneObject& popup = ui.runtime.CreateObject("Popup");
    popup.AddComponent<Canvas>().SetSortingOrder(1);
    ui.AddButton("close", &popup, {540, 960}, 200, 200);
  });
  ui.TapAndStep(540, 960);
  ui.TapAndStep(540, 960);
  // 150 is past the popup button's half width of 100 and inside the 200 of "open". The click opens
  // a second popup, which no further tap meets.
  ui.TapAndStep(540 + 150, 960);  // outside the popup's button: the canvas below still answers
  EXPECT_EQ(ui.clicks, (Names{"open", "close", "open"}));
}

// Two canvases of equal sorting order, each with a button over the same spot; each case changes the tree
// between taps and says which button the tap gets.
TEST(UiInput, TheCanvasOnTopFollowsTreeChanges) {
  struct Canvases {
    UiScene& ui;
    Button& first;   // on the scene's first canvas
    Canvas& second;  // created later: on top while the orders are equal
    Button& onSecond;
  };
  struct Case {
    const char* name;
    std::function<void(Canvases&)> change;
    Names clicks;
  };
  // In the row that moves "onSecond" to the first canvas, it comes after "first" in that canvas
  // and so covers it, which is why it still gets the tap.
  const std::vector<Case> cases{
      {"the later canvas is on top", [](Canvases&) {}, {"onSecond"}},
      {"a higher order wins over scene order", [](Canvases& c) { c.ui.canvas.SetSortingOrder(1); }, {"first"}},
      {"a disabled canvas takes no taps", [](Canvases& c) { c.second.SetEnabled(false); }, {"first"}},
      {"an inactive canvas takes no taps", [](Canvases& c) { c.second.Object().SetActive(false); }, {"first"}},
      {"a button moved to the top canvas is hit there",
       [](Canvases& c) {
         // Switched off so that it does not compete with the moved button for the spot.
         c.onSecond.Object().SetActive(false);
         c.first.Object().SetParent(&c.second.Object());
       },
       {"first"}},
      {"a button moved off the top canvas is hit on the other",
       [](Canvases& c) { c.onSecond.Object().SetParent(&c.ui.canvas.Object()); }, {"onSecond"}},
      {"a canvas kept across loads comes after the scene's in scene order",
       [](Canvases& c) { c.ui.runtime.KeepAcrossLoads(c.ui.canvas.Object()); }, {"first"}},
      {"a canvas destroyed in the frame goes at its end",
       [](Canvases& c) {
         c.ui.runtime.Destroy(c.second.Object());
         // The destroyed canvas leaves with this step, before the tap is sent.
         c.ui.runtime.Step(0.016f);
       },
       {"first"}},
      {"a button added to the top canvas later is on top of it",
       [](Canvases& c) {
         c.onSecond.Object().SetActive(false);
         c.ui.AddButton("late", &c.second.Object(), {540, 960}, 100, 100);
       },
       {"late"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    Button& first = ui.AddButton("first", nullptr, {540, 960}, 300, 300);
    SceneObject& secondObject = ui.runtime.CreateObject("SecondCanvas");
    Canvas& second = secondObject.AddComponent<Canvas>();
    Button& onSecond = ui.AddButton("onSecond", &secondObject, {540, 960}, 200, 200);
    // A frame passes before the change, so an order kept from that frame and not renewed would
    // show up as the wrong button.
    ui.runtime.Step(0.016f);
    Canvases parts{ui, first, second, onSecond};
    c.change(parts);
    ui.TapAndStep(540, 960);
    EXPECT_EQ(ui.clicks, c.clicks);
    EXPECT_TRUE(ui.worldTaps.empty());
  }
}
