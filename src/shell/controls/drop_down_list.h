// The drop-down list: entries the user can only pick from, in the order they were added.
//
// Its change event, `changed`, is emitted whenever the text it shows changes, whether the user
// picked another entry or the program set the selection; picking an entry that reads the same as
// the shown one emits nothing, and so does selecting no entry.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

class QStringListModel;

namespace tessaly {

class DropDownList final : public QComboBox {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(DropDownList)

 public:
  explicit DropDownList(QWidget* parent);

  int ItemIndex() const { return currentIndex(); }
  // Selects an entry; -1 or an index that names no entry selects none and emits nothing.
  void SetItemIndex(int index);
  void AddItem(const std::string& text);
  // Replaces an entry's text in place; the selection stays where it is.
  void SetItemText(int index, const std::string& text);
  void Clear();
  // Clear, then AddItem for each text, in one step: the item list may hold thousands.
  void SetItems(const std::vector<std::string>& texts);

 signals:
  void changed();
  // A pick of the user changed the shown text; emitted before `changed`.
  void userPicked();

 private:
  void TakeUserPick();

  QStringListModel* entries_;
  QString shown_;
};

}  // namespace tessaly
