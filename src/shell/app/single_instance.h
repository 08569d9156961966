// One Tessaly per data folder. Two copies on one folder would each write the prices they loaded
// into config.xml when they close, and the later one would silently undo the other's changes;
// so a start in a folder where Tessaly already runs only calls that copy to the front and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace tessaly {

class SingleInstance final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SingleInstance)

 public:
  // For the working folder. Nothing is locked before Claim().
  SingleInstance();
  ~SingleInstance() override;

  // True when this process now holds the working folder and runs; it keeps it until it ends,
  // that is after its last save. False when a copy that runs there has been called to the
  // front: this process then ends without touching any file.
  bool Claim();

 signals:
  // A later start in the same folder asks this copy to come to the front.
  void called();

 private:
  explicit SingleInstance(const QString& place);
  void Listen();
  // Asks the copy that holds the folder to come to the front; true when it said it did.
  bool CallRunningCopy() const;
  void Answer(QLocalSocket* caller);

  QString serverName_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace tessaly
