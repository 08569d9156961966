// The market fee's row, one for every window that takes the fee off a sale: its label with the
// mnemonic, the field and its tip; what the field refuses is said in one sentence, which the
// window shows on its status line.
#pragma once

#include <QString>
#include <QWidget>

namespace tessaly {

class FeeField;

class FeeRow final : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FeeRow)

 public:
  // The field is named `fieldName`; the window has it follow the fee setting.
  FeeRow(const char* fieldName, QWidget* parent);

  FeeField* Field() const { return field_; }

 signals:
  // A keystroke or a paste was refused: what a fee may be, and the fee kept.
  void refused(const QString& sentence);

 private:
  FeeField* field_;
};

}  // namespace tessaly
