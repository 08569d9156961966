#include "shell/application.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

#include "shell/form_main.h"
#include "shell/form_output.h"
#include "shell/window_centring.h"

namespace tessaly {
namespace {

constexpr int kFontPixelSize = 10;

// The drop-down lists open below themselves with at most 15 visible entries, whatever the
// platform's habit of opening the list over the box.
class TessalyStyle : public QProxyStyle {
 public:
  TessalyStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// DejaVu Sans, semi-condensed: the condensed face where it is installed, a narrowed regular
// face otherwise. At 10 pixels the longest texts ("Цена одной единицы продукта:" in its
// 161-pixel label, the craft type options in their 226-pixel group) fit their places.
QFont ProgramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(kFontPixelSize);
  font.setStretch(QFont::SemiCondensed);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

void InitApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  QApplication::setStyle(new TessalyStyle);
  QApplication::setFont(ProgramFont());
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
  InitApplication(application);
  Application program;
  if (program.Start()) {
    program.ShowMain();
    application.exec();
  }
  return 0;
}

}  // namespace tessaly
