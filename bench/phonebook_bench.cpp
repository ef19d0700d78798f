// The phone book over n entries: a search of every text field (a filter
// counted over the whole book), the count box, and a consonant jump (a near
// seek in name order). 10x the entries should cost about 10x for the search
// and the count, less for the seek.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "phonebook/book.h"
#include "platform/ui/messages.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<phonebook::Book> book;
};
std::map<int, std::unique_ptr<Fixture>> books;

phonebook::Book& bookWith(int n) {
  auto& f = books[n];
  if (!f) {
    f = std::make_unique<Fixture>();
    f->book = std::make_unique<phonebook::Book>(f->dir.path());
    xb::Store& s = f->book->book().store();
    const QString family = QStringLiteral("김이박최정강조윤장임한오서신권황안송류홍");
    for (int i = 0; i < n; ++i) {
      xb::Row r;
      r.values = {family.mid((i * 7) % family.size(), 1) + QStringLiteral("민%1").arg(i % 997),
                  QStringLiteral("상사%1").arg(i % 331), QString(), QStringLiteral("02-%1-%2").arg(i % 900).arg(i),
                  QString(), QString(), 0, QString(), QStringLiteral("서울시 %1동").arg(i % 53), QString()};
      s.append(r);
    }
    f->book->book().refresh();
    f->book->book().setOrder("T_Name");
  }
  return *f->book;
}

void BM_Search(benchmark::State& state) {
  phonebook::Book& b = bookWith(int(state.range(0)));
  xb::WorkArea& w = b.book();
  for (auto _ : state) {
    w.setFilter(phonebook::searchFilter(QStringLiteral("상사33"), phonebook::SearchOption::AllText));
    benchmark::DoNotOptimize(w.count());
    w.clearFilter();
  }
}
BENCHMARK(BM_Search)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Count(benchmark::State& state) {
  phonebook::Book& b = bookWith(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(phonebook::countText(b.book().reccount()));
}
BENCHMARK(BM_Count)->Arg(1000)->Arg(10000);

void BM_ConsonantSeek(benchmark::State& state) {
  phonebook::Book& b = bookWith(int(state.range(0)));
  for (auto _ : state) {
    phonebook::seekConsonant(b.book(), QStringLiteral("ㅂ"));
    benchmark::DoNotOptimize(b.book().recno());
  }
}
BENCHMARK(BM_ConsonantSeek)->Arg(1000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { books.clear(); });
}
