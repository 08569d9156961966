// Runs each case in a fresh process of its own, several times, and prints the medians.
//
//   shell_bench                 all cases, with the data of examples/
//   shell_bench --child CASE DIR  one run of one case (used by the above)
//
// Besides the bare window, the program is set against a plain Qt program that builds the same
// widget tree as the main window (the same kinds of standard widget, places, sizes and texts)
// without any of its logic or data files. The tree is taken from the running program once
// (case "dump", into DIR/widgets.txt) and rebuilt from that description (case "widgets").
//
// Start-up is measured from just before the process is started to the moment the main window
// is shown and its event loop first waits for input; memory is the process's peak resident set.
// A window opened from the main window (the report, the purchase plan, the overview) is timed
// from the request to the moment that window's own loop first waits for input.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/cp1251.h"
#include "data/catalogue.h"
#include "shell/app/application.h"
#include "shell/controls/drop_down_list.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Calls `then` once, the first time the event loop is about to wait for input.
void WhenIdle(std::function<void()> then) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [=] {
    QObject::disconnect(*connection);
    then();
  });
}

void PrintChildResult(double idleMs, double extraMs) {
  std::printf("%.3f %ld %.3f\n", idleMs, PeakResidentKb(), extraMs);
  std::fflush(stdout);
}

// A peer's window shown centred as Tessaly shows its own; prints the start-up once idle.
int ShowUntilIdle(QApplication& application, QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.show();
  WhenIdle([] {
    PrintChildResult(NowMs(), 0);
    QApplication::exit(0);
  });
  return application.exec();
}

int RunBare(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Tessaly"));
  window.setFixedSize(496, 342);
  auto* button = new QPushButton(QStringLiteral("Button"), &window);
  button->setGeometry(5, 316, 101, 26);
  return ShowUntilIdle(application, window);
}

// One line per widget, parents before their children: depth, kind, geometry, name, text.
QString Describe(QWidget* widget, int depth) {
  QString kind = QStringLiteral("QWidget");
  QString text;
  if (auto* w = qobject_cast<QLabel*>(widget)) {
    kind = QStringLiteral("QLabel"), text = w->text();
  } else if (auto* w = qobject_cast<QLineEdit*>(widget)) {
    kind = QStringLiteral("QLineEdit"), text = w->text();
  } else if (auto* w = qobject_cast<QComboBox*>(widget)) {
    kind = QStringLiteral("QComboBox");
    for (int i = 0; i < w->count(); ++i)
      text += (i ? QStringLiteral("\x1f") : QString()) + w->itemText(i);
  } else if (auto* w = qobject_cast<QRadioButton*>(widget)) {
    kind = QStringLiteral("QRadioButton"), text = w->text();
  } else if (auto* w = qobject_cast<QCheckBox*>(widget)) {
    kind = QStringLiteral("QCheckBox"), text = w->text();
  } else if (auto* w = qobject_cast<QPushButton*>(widget)) {
    kind = QStringLiteral("QPushButton"), text = w->text();
  } else if (auto* w = qobject_cast<QGroupBox*>(widget)) {
    kind = QStringLiteral("QGroupBox"), text = w->title();
  } else if (qobject_cast<QFrame*>(widget)) {
    kind = QStringLiteral("QFrame");
  }
  const QRect g = widget->geometry();
  QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t")
                     .arg(depth)
                     .arg(kind)
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(widget->objectName());
  line += QString(text).replace(QLatin1Char('\n'), QChar(0x1e)) + QLatin1Char('\n');
  for (QObject* child : widget->children()) {
    // Only the widgets that the form itself made: a combo box's or a line edit's inner parts
    // come with the widget in the peer too.
    auto* childWidget = qobject_cast<QWidget*>(child);
    if (childWidget != nullptr && !childWidget->isWindow() &&
        qobject_cast<QComboBox*>(widget) == nullptr &&
        qobject_cast<QLineEdit*>(widget) == nullptr) {
      line += Describe(childWidget, depth + 1);
    }
  }
  return line;
}

int RunDump(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  tessaly::Application program;
  if (!program.Start()) return 1;
  program.ShowMain();
  QFile file(QStringLiteral("widgets.txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QWidget& main = program.Main();
  QTextStream(&file) << main.windowTitle() << '\t' << main.width() << '\t' << main.height() << '\n'
                     << Describe(&main, 0);
  return 0;
}

int RunWidgets(int argc, char** argv) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  QFile file(QStringLiteral("widgets.txt"));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  const QStringList head = lines.value(0).split(QLatin1Char('\t'));
  QWidget window;
  window.setWindowTitle(head.value(0));
  window.setFixedSize(head.value(1).toInt(), head.value(2).toInt());
  std::vector<QWidget*> parents = {&window};
  for (int i = 2; i < lines.size(); ++i) {  // line 1 is the window itself
    const QStringList f = lines[i].split(QLatin1Char('\t'));
    if (f.size() < 8) continue;
    const int depth = f[0].toInt();
    const QString text = QString(f[7]).replace(QChar(0x1e), QLatin1Char('\n'));
    QWidget* parent = parents.at(depth - 1);
    QWidget* widget = nullptr;
    const QString& kind = f[1];
    if (kind == QLatin1String("QLabel"))
      widget = new QLabel(text, parent);
    else if (kind == QLatin1String("QLineEdit"))
      widget = new QLineEdit(text, parent);
    else if (kind == QLatin1String("QComboBox")) {
      auto* combo = new QComboBox(parent);
      if (!text.isEmpty()) combo->addItems(text.split(QChar(0x1f)));
      widget = combo;
    } else if (kind == QLatin1String("QRadioButton"))
      widget = new QRadioButton(text, parent);
    else if (kind == QLatin1String("QCheckBox"))
      widget = new QCheckBox(text, parent);
    else if (kind == QLatin1String("QPushButton"))
      widget = new QPushButton(text, parent);
    else if (kind == QLatin1String("QGroupBox"))
      widget = new QGroupBox(text, parent);
    else if (kind == QLatin1String("QFrame"))
      widget = new QFrame(parent);
    else
      widget = new QWidget(parent);
    widget->setObjectName(f[6]);
    widget->setGeometry(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
    parents.resize(depth);
    parents.push_back(widget);
  }
  return ShowUntilIdle(application, window);
}

// What a run of the program does once its main window is idle: nothing more, or open one
// window and wait until that window's own loop waits for input.
enum class Act { None, Click, Plan, Overview };

void Open(tessaly::TMain& main, Act act) {
  switch (act) {
    case Act::Click:
      main.b_calc->click();
      return;
    case Act::Plan:  // as Ctrl+P opens it
      main.ShowPlan(main.rtl->ItemIndex(), &main);
      return;
    case Act::Overview:  // as Ctrl+O opens it
      main.ShowOverview();
      return;
    case Act::None:
      return;
  }
}

int RunProgram(int argc, char** argv, Act act) {
  QApplication application(argc, argv);
  tessaly::InitApplication(application);
  tessaly::Application program;
  if (!program.Start()) return 1;
  program.ShowMain();
  WhenIdle([&] {
    const double idle = NowMs();
    if (act == Act::None) {
      PrintChildResult(idle, 0);
      QApplication::exit(0);
      return;
    }
    // From the request to the window shown: its own loop waiting for input.
    const double requested = NowMs();
    double shown = 0;
    WhenIdle([&] {
      shown = NowMs();
      if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        window->reject();
      }
    });
    Open(program.Main(), act);
    PrintChildResult(idle, shown - requested);
    QApplication::exit(0);
  });
  application.exec();
  return 0;
}

// The engine's part of a large catalogue: reading items.xml alone, without any window.
int RunItemsLoad() {
  const double started = NowMs();
  tessaly::TXml document;
  std::vector<tessaly::TItem> items;
  tessaly::LoadItems(document, "items.xml", items);
  const double loaded = NowMs();
  PrintChildResult(loaded, loaded - started);
  return 0;
}

struct Sample {
  double startMs = 0;
  long peakKb = 0;
  double extraMs = 0;
};

Sample RunChild(const std::string& self, const std::string& kind, const fs::path& folder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string folderText = folder.string();
  std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                             const_cast<char*>(kind.c_str()), const_cast<char*>(folderText.c_str()),
                             nullptr};
  pid_t child = 0;
  const double started = NowMs();
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, args.data(), environ) != 0) {
    std::exit(2);
  }
  close(pipeFds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  Sample sample;
  double idle = 0;
  std::istringstream(output) >> idle >> sample.peakKb >> sample.extraMs;
  sample.startMs = idle - started;
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Figures {
  double startMs;
  double peakMb;
  double extraMs;
};

Figures Measure(const std::string& self, const std::string& kind, const fs::path& folder,
                int runs) {
  std::vector<double> starts, peaks, extras;
  RunChild(self, kind, folder);  // warms the file cache
  for (int run = 0; run < runs; ++run) {
    const Sample sample = RunChild(self, kind, folder);
    starts.push_back(sample.startMs);
    peaks.push_back(sample.peakKb / 1024.0);
    extras.push_back(sample.extraMs);
  }
  return {Median(starts), Median(peaks), Median(extras)};
}

fs::path SeededFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* file : {"config.xml", "recipes.xml", "items.xml"}) {
    fs::copy_file(fs::path(TESSALY_EXAMPLES_DIR) / file, folder / file);
  }
  return folder;
}

// The examples' items followed by as many generated ones as make 65,536 in all.
void WriteLargeCatalogue(const fs::path& folder, int count) {
  std::ostringstream text;
  text << "<?xml version=\"1.0\"?>\r\n<items>\r\n";
  const char* grades[] = {"d", "c", "b", "a", "s"};
  for (int k = 0; k < count; ++k) {
    text << "  <item name=\"" << tessaly::Utf8ToCp1251("Предмет ") << k << "\">\r\n"
         << "    <grade>" << grades[k % 5] << "</grade>\r\n"
         << "    <crystals>" << (k % 900 + 1) << "</crystals>\r\n"
         << "    <price>" << (k % 5000 + 1) << "</price>\r\n"
         << "  </item>\r\n";
  }
  text << "</items>\r\n";
  std::ofstream(folder / "items.xml", std::ios::binary | std::ios::trunc) << text.str();
}

int RunAll(const std::string& self) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  constexpr int kRuns = 15;
  constexpr int kLargeCatalogue = 65536;
  const fs::path examples = SeededFolder("tessaly-bench-examples");
  const fs::path large = SeededFolder("tessaly-bench-large");
  WriteLargeCatalogue(large, kLargeCatalogue);

  RunChild(self, "dump", examples);  // the main window's widget tree, for the "widgets" peer
  const Figures widgets = Measure(self, "widgets", examples, kRuns);
  const Figures bare = Measure(self, "bare", examples, kRuns);
  const Figures program = Measure(self, "program", examples, kRuns);
  const Figures largeProgram = Measure(self, "program", large, kRuns);
  const Figures click = Measure(self, "click", examples, kRuns);
  const Figures plan = Measure(self, "plan", examples, kRuns);
  // The plan lists every item of the recipe's grade, a fifth of a large catalogue.
  const Figures largePlan = Measure(self, "plan", large, kRuns);
  const Figures overview = Measure(self, "overview", examples, kRuns);
  const Figures itemsLoad = Measure(self, "items", large, kRuns);

  std::printf("platform: %s, median of %d runs each\n",
              std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default", kRuns);
  std::printf("start-up to idle   bare window %8.1f ms   Tessaly %8.1f ms   ratio %.2f\n",
              bare.startMs, program.startMs, program.startMs / bare.startMs);
  std::printf("start-up to idle   same widgets %7.1f ms   Tessaly %8.1f ms   ratio %.2f\n",
              widgets.startMs, program.startMs, program.startMs / widgets.startMs);
  std::printf("peak memory        same widgets %7.1f MB   Tessaly %8.1f MB   ratio %.2f\n",
              widgets.peakMb, program.peakMb, program.peakMb / widgets.peakMb);
  std::printf("peak memory        bare window %8.1f MB   Tessaly %8.1f MB   ratio %.2f\n",
              bare.peakMb, program.peakMb, program.peakMb / bare.peakMb);
  std::printf("65,536 items       start-up %8.1f ms   added %+.1f ms   peak %.1f MB\n",
              largeProgram.startMs, largeProgram.startMs - program.startMs, largeProgram.peakMb);
  std::printf("                   of which reading items.xml in the engine %.1f ms\n",
              itemsLoad.extraMs);
  std::printf("click to report    %.2f ms (b_calc click to the results window shown and idle)\n",
              click.extraMs);
  std::printf(
      "plan shown         %.2f ms (Ctrl+P to the plan shown and idle)   overview %.2f ms"
      "   ratio %.2f\n",
      plan.extraMs, overview.extraMs, plan.extraMs / overview.extraMs);
  std::printf("plan shown         %.2f ms with 65,536 items\n", largePlan.extraMs);
  const double itemsMb = static_cast<double>(fs::file_size(large / "items.xml")) / (1024 * 1024);
  std::printf(
      "65,536 items       peak added %.1f MB over the sample data: %.2f x items.xml (%.1f MB)\n",
      largeProgram.peakMb - program.peakMb, (largeProgram.peakMb - program.peakMb) / itemsMb,
      itemsMb);

  // The same figures as lines for bench/run.sh.
  const std::pair<const char*, double> figures[] = {
      {"shell.bare_start_ms", bare.startMs},
      {"shell.start_ms", program.startMs},
      {"shell.start_ratio", program.startMs / bare.startMs},
      {"shell.widgets_start_ms", widgets.startMs},
      {"shell.widgets_start_ratio", program.startMs / widgets.startMs},
      {"shell.widgets_peak_mb", widgets.peakMb},
      {"shell.widgets_peak_ratio", program.peakMb / widgets.peakMb},
      {"shell.bare_peak_mb", bare.peakMb},
      {"shell.peak_mb", program.peakMb},
      {"shell.peak_ratio", program.peakMb / bare.peakMb},
      {"shell.large_start_ms", largeProgram.startMs},
      {"shell.large_added_ms", largeProgram.startMs - program.startMs},
      {"shell.large_added_peak_mb", largeProgram.peakMb - program.peakMb},
      {"shell.large_items_mb", itemsMb},
      {"shell.large_added_peak_per_file", (largeProgram.peakMb - program.peakMb) / itemsMb},
      {"shell.items_load_ms", itemsLoad.extraMs},
      {"shell.click_ms", click.extraMs},
      {"shell.plan_ms", plan.extraMs},
      {"shell.overview_ms", overview.extraMs},
      {"shell.plan_ratio", plan.extraMs / overview.extraMs},
      {"shell.large_plan_ms", largePlan.extraMs},
  };
  for (const auto& [key, value] : figures) std::printf("figure %s %.3f\n", key, value);
  fs::remove_all(examples);
  fs::remove_all(large);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    fs::current_path(argv[3]);
    const std::string kind = argv[2];
    int qtArgc = 1;
    if (kind == "bare") return RunBare(qtArgc, argv);
    if (kind == "items") return RunItemsLoad();
    if (kind == "dump") return RunDump(qtArgc, argv);
    if (kind == "widgets") return RunWidgets(qtArgc, argv);
    if (kind == "click") return RunProgram(qtArgc, argv, Act::Click);
    if (kind == "plan") return RunProgram(qtArgc, argv, Act::Plan);
    if (kind == "overview") return RunProgram(qtArgc, argv, Act::Overview);
    return RunProgram(qtArgc, argv, Act::None);
  }
  return RunAll(fs::canonical("/proc/self/exe").string());
}
