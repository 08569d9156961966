// Every window opens centred on its screen with its frame: the main window, the results window
// the first time it is shown, and the message boxes; a window widened about its centre stays
// centred.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "base/cp1251.h"
#include "shell/common/message_boxes.h"
#include "shell/common/window_centring.h"
#include "shell_test_support.h"

namespace tessaly::test {
namespace {

TEST(WindowCentring, FrameCornerCentresClientAndFrameOnTheArea) {
  const struct {
    const char* title;
    QRect area;
    QSize client;
    QMargins frame;  // left, top, right, bottom
    QPoint corner;
  } cases[] = {
      {"NoFrame", {0, 0, 1280, 1024}, {496, 342}, {}, {392, 341}},
      // A title bar 20 pixels high: the frame is 21 pixels taller than the client and its
      // corner 10 pixels higher than the client's would be.
      {"TitleBar", {0, 0, 1280, 1024}, {496, 342}, {1, 20, 1, 1}, {391, 330}},
      {"ResizeBorder", {0, 0, 1280, 1024}, {521, 461}, {1, 20, 1, 5}, {378, 269}},
      {"PanelAboveTheArea", {0, 30, 1280, 994}, {496, 342}, {1, 20, 1, 1}, {391, 345}},
      {"SecondScreen", {1280, 0, 1920, 1080}, {324, 84}, {4, 28, 4, 4}, {2074, 482}},
      // The title bar stays on the area, where the user can take hold of it.
      {"LargerThanTheArea", {10, 20, 400, 300}, {496, 342}, {1, 20, 1, 1}, {10, 20}},
      {"WiderThanTheArea", {0, 0, 400, 1024}, {496, 342}, {1, 20, 1, 1}, {0, 330}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredFramePosition(c.area, c.client, c.frame), c.corner) << c.title;
  }
}

// Within a pixel: an odd difference of sizes cannot be halved exactly.
void ExpectCentredOnItsScreen(const QRect& frame, const QWidget& window, const char* title) {
  const QPoint offset = frame.center() - window.screen()->availableGeometry().center();
  EXPECT_LE(std::abs(offset.x()), 1) << title << " x " << offset.x();
  EXPECT_LE(std::abs(offset.y()), 1) << title << " y " << offset.y();
}

TEST(WindowCentring, EveryWindowOpensCentredWithItsFrame) {
  WorkingFolder folder;
  ModalAnswerer user;
  RunningProgram program;
  ASSERT_TRUE(program.started);
  TMain& main = program.Main();
  ASSERT_NE(main.frameGeometry(), main.geometry()) << "the platform draws no frame";
  ExpectCentredOnItsScreen(main.frameGeometry(), main, "main window");

  Click(Named<QPushButton>(main, "b_calc"));
  ASSERT_EQ(user.reports.size(), 1u);
  ExpectCentredOnItsScreen(user.reports[0].frame, program.Output(), "results window");

  ShowWarning("Warning text"_cp1251);
  ShowDefaultError("A failure with a longer message, so that the box is wider");
  ASSERT_EQ(user.boxes.size(), 2u);
  for (const SeenBox& box : user.boxes) {
    ExpectCentredOnItsScreen(box.frame, main, box.caption.toUtf8().constData());
  }
}

// A centred window that widens (the overview, as a fee adds a column) stays centred; one too
// wide for the screen keeps its title bar on it.
TEST(WindowCentring, AWindowResizedAboutItsCentreStaysCentred) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  window.move(window.pos() + area.center() - window.frameGeometry().center());
  ResizeAboutCentre(window, QSize(600, 300), area);
  EXPECT_EQ(window.size(), QSize(600, 300));
  ExpectCentredOnItsScreen(window.frameGeometry(), window, "widened");
  ResizeAboutCentre(window, QSize(area.width() * 2, 300), area);
  EXPECT_EQ(window.frameGeometry().left(), area.left());
}

}  // namespace
}  // namespace tessaly::test
