#include "shell/app/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>

#include "shell/accessibility/accessibility.h"
#include "shell/app/bring_to_front.h"
#include "shell/app/qt_translation.h"
#include "shell/app/single_instance.h"
#include "shell/common/qt_guard.h"
#include "shell/common/window_centring.h"
#include "shell/windows/form_main.h"
#include "shell/windows/form_output.h"

namespace tessaly {
namespace {

constexpr int kFontPixelSize = 13;

// The drop-down lists open below themselves with at most 15 visible entries, whatever the
// platform's habit of opening the list over the box.
class TessalyStyle final : public QProxyStyle {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TessalyStyle)

 public:
  TessalyStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The faces shipped beside the program, in fonts/: the portable build for Windows carries Nimbus
// Sans Narrow there, which Windows lacks. An installed Tessaly finds the system's fonts.
void AddShippedFonts() {
  const QDir folder(QCoreApplication::applicationDirPath() + QLatin1String("/fonts"));
  for (const QString& file : folder.entryList({QStringLiteral("*.otf")}, QDir::Files))
    QFontDatabase::addApplicationFont(folder.filePath(file));
}

// Helvetica Narrow's metrics, which Nimbus Sans Narrow and Liberation Sans Narrow share, with
// Cyrillic letters. Every text keeps the place its control is given in pixels, so the font is
// sized in pixels too, whatever the screen's density: 13 pixels (9.75 points at 96 dots per inch)
// is the largest size at which every text still fits; the tightest is the craft type option
// "Из определенного кол-ва материалов", 187 pixels in 188. The usual desktop faces fit only
// below 8 points: DejaVu Sans at 10 pixels (7.5 points).
QFont ProgramFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow")});
  font.setPixelSize(kFontPixelSize);
  font.setStyleHint(QFont::SansSerif);
  // Glyphs placed at their design widths, hinted only upright, as fontconfig's default does on
  // Linux: Windows' default full hinting rounds every narrow glyph's width up, and the craft type
  // option above came out 197 pixels wide.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace

void SetApplicationIdentity() {
  QCoreApplication::setOrganizationName(QStringLiteral("Tessaly"));
  QCoreApplication::setApplicationName(QStringLiteral("Tessaly"));
}

void InitApplication(QApplication& application) {
  SetApplicationIdentity();
  InstallQtTranslation(application);
  QApplication::setStyle(new TessalyStyle);
  AddShippedFonts();
  QApplication::setFont(ProgramFont());
  InstallAccessibility();
  application.setQuitOnLastWindowClosed(true);
}

Application::Application() = default;

Application::~Application() = default;

bool Application::Start() {
  main_ = std::make_unique<TMain>();
  if (!main_->FormCreate()) return false;
  output_ = new TOutput(main_.get());
  main_->SetOutput(output_);
  return true;
}

void Application::ShowMain() {
  CentreWhenShown(*main_);
  main_->show();
}

int Tessaly(int argc, char** argv) {
  QApplication application(argc, argv);
  SingleInstance instance;
  if (!instance.Claim()) return 0;
  QObject::connect(&instance, &SingleInstance::called, [] { RunGuarded(&BringProgramToFront); });
  InitApplication(application);
  Application program;
  if (program.Start()) {
    program.ShowMain();
    application.exec();
  }
  return 0;
}

}  // namespace tessaly

#include "application.moc"
