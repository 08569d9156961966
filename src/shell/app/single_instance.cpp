#include "shell/app/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWindow>
#include <algorithm>
#include <iostream>

#include "shell/app/user_name.h"

namespace tessaly {
namespace {

const QByteArray kCall = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");

// How long a start waits for the running copy to answer its call. A copy that runs answers
// from its message loop at once; this only bounds the wait on one that is stuck.
constexpr int kAnswerMs = 5000;
// How long a start waits for the lock of a copy that is ending: its save of config.xml comes
// first, and the lock comes free right after it.
constexpr int kHandOverMs = 5000;
// 64 bits of the folder's hash tell one user's folders apart and keep the socket's path well
// inside the 108 bytes a local socket's path may have.
constexpr int kHashHexDigits = 16;

// The start of the names in the user's private runtime folder when the session has one;
// otherwise in the temporary folder, which may be shared by every user, where the user's name keeps
// the names apart. Under root in a container or over ssh XDG_RUNTIME_DIR is often unset, and Qt
// would only warn and make a runtime folder in /tmp.
QString PlacePrefix() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime + QLatin1String("/tessaly-");
  }
  return QDir::tempPath() + QLatin1String("/tessaly-") + CurrentUserName() + QLatin1Char('-');
}

// Where the copy that runs in the working folder is found, named by the folder: the lock file
// adds ".lock" and the local socket ".socket". The same folder reached through a symbolic link
// or a relative path gives the same name.
QString PlaceOfWorkingFolder() {
  const QByteArray folder = QDir::current().canonicalPath().toUtf8();
  const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex();
  return PlacePrefix() + QString::fromLatin1(hash.left(kHashHexDigits));
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(PlaceOfWorkingFolder()) {}

SingleInstance::SingleInstance(const QString& place)
    : serverName_(place + QLatin1String(".socket")), lock_(place + QLatin1String(".lock")) {
  // Only a lock whose owner has died is stale: a copy may rightly run for days.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) Answer(caller);
  });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
  // A lock that names this very process was left by a copy that died, whose process id this one
  // now has: wine hands out the same small ids again after its server restarts.
  if (qint64 holder = 0;
      lock_.getLockInfo(&holder, nullptr, nullptr) && holder == QCoreApplication::applicationPid())
    lock_.removeStaleLockFile();
  if (lock_.tryLock(0)) {
    Listen();
    return true;
  }
  if (lock_.error() != QLockFile::LockFailedError) {
    std::cerr << "tessaly: cannot lock " << lock_.fileName().toStdString()
              << "; a second start in this folder would not be noticed\n";
    return true;
  }
  if (CallRunningCopy()) return false;
  // The holder did not answer: it is ending, after its save, or it has only just started.
  if (lock_.tryLock(kHandOverMs)) {
    Listen();
    return true;
  }
  if (CallRunningCopy()) return false;
  std::cerr << "tessaly: Tessaly already runs in " << QDir::currentPath().toStdString()
            << " but does not answer\n";
  return false;
}

void SingleInstance::Listen() {
  // The lock is ours, so a socket of that name was left by a copy that died.
  QLocalServer::removeServer(serverName_);
  if (!server_.listen(serverName_)) {
    std::cerr << "tessaly: cannot listen at " << serverName_.toStdString() << ": "
              << server_.errorString().toStdString() << "\n";
  }
  // Calls that come while the program ends go unanswered, so that their start waits for the lock
  // and then runs on the prices this copy has saved.
  connect(qApp, &QCoreApplication::aboutToQuit, &server_, &QLocalServer::close);
}

bool SingleInstance::CallRunningCopy() const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kAnswerMs)) return false;
  socket.write(kCall);
  if (!socket.waitForBytesWritten(kAnswerMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerMs)) return false;
  }
  return socket.readLine() == kRaised;
}

void SingleInstance::Answer(QLocalSocket* caller) {
  caller->setParent(this);
  connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
  connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
    if (!caller->canReadLine()) return;
    if (caller->readLine() == kCall) {
      emit called();
      // Only a window that is up can come to the front; while the program ends none is.
      const QWindowList windows = QGuiApplication::topLevelWindows();
      if (std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); }))
        caller->write(kRaised);
    }
    caller->disconnectFromServer();
  });
}

}  // namespace tessaly
