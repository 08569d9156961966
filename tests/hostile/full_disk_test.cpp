// A disk that fills while config.xml is written at close, played by a file-size limit on the
// program's process: the save fails with the system's own words, the window stays open, and
// the old config.xml stays whole with no temporary file beside it.
#include "hostile_case.h"

namespace tessaly::hostile {
namespace {

DriverLimits FileSizeLimit(rlim_t bytes) {
  DriverLimits limits;
  limits.fileSize = bytes;
  return limits;
}

const std::string kTooLarge =
    ErrorBox("Cannot create file \"{folder}/config.xml\". File too large.");

// A disk with no room for the history file either: it is told once, without a file named, as
// none is left, and the run goes on.
const std::string kNoHistory =
    Box("Tessaly",
        "Историю цен негде записать: на диске нет места. История цен в этот раз не ведётся.");

const HostileCase kFullDisks[] = {
    // Room for part of the file: the write stops half-way.
    {.name = "FillsHalfWay",
     .spoil = [](const SpoiledFolder&) {},
     .output = {kNoHistory, kMainUp, kTooLarge, kStayedOpen},
     .config = ConfigAfter::Kept,
     .limits = FileSizeLimit(512)},
    {.name = "AlreadyFull",
     .spoil = [](const SpoiledFolder&) {},
     .output = {kNoHistory, kMainUp, kTooLarge, kStayedOpen},
     .config = ConfigAfter::Kept,
     .limits = FileSizeLimit(0)},
};

INSTANTIATE_TEST_SUITE_P(FullDisk, HostileData, ::testing::ValuesIn(kFullDisks), CaseName);

}  // namespace
}  // namespace tessaly::hostile
