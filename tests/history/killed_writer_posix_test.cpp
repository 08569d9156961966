// A writer killed in the middle of its events leaves a sound file of whole events only.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "history/price_history.h"
#include "history_file.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

constexpr int kPricesPerEvent = 12;
constexpr int kEventsBeforeKill = 300;  // told by the writer; it goes on until killed

// Records events of kPricesPerEvent prices, every one changed, telling the parent after each.
[[noreturn]] void WriteForever(const std::string& file, int toldFd) {
  PriceHistory history(file);
  for (std::int32_t event = 1;; ++event) {
    std::vector<PriceValue> prices;
    for (int price = 0; price < kPricesPerEvent; ++price)
      prices.push_back({"prices/key" + std::to_string(price), event});
    history.Record(prices, event);
    if (write(toldFd, "e", 1) != 1) _exit(1);
  }
}

TEST(KilledWriter, LeavesASoundFileOfWholeEventsOnly) {
  test::ScratchFolder folder;
  const std::string file = folder.File("history.sqlite");
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(pipeEnds[0]);
    WriteForever(file, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  char told;
  int events = 0;
  while (events < kEventsBeforeKill && read(pipeEnds[0], &told, 1) == 1) ++events;
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  close(pipeEnds[0]);
  ASSERT_EQ(events, kEventsBeforeKill) << "the writer stopped by itself";

  EXPECT_EQ(test::SqlText(file, "PRAGMA integrity_check"), "ok");
  // Every event holds all its prices, each with the event's own value.
  EXPECT_EQ(test::SqlText(file,
                          "SELECT count(*) FROM (SELECT event FROM price_change GROUP BY "
                          "event HAVING count(*) <> " +
                              std::to_string(kPricesPerEvent) + ")"),
            "0");
  EXPECT_EQ(test::SqlText(
                file,
                "SELECT count(*) FROM price_change JOIN event ON event.id = "
                "price_change.event WHERE value <> event.time OR price_change.time <> event.time"),
            "0");
  const int kept = std::stoi(test::SqlText(file, "SELECT count(*) FROM event"));
  EXPECT_GE(kept, kEventsBeforeKill);
  PriceHistory reopened(file);
  EXPECT_EQ(reopened.ChangesOf({"prices/key0"}).size(), static_cast<std::size_t>(kept));
}

}  // namespace
}  // namespace tessaly
