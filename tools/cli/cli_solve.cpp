#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "engine/play_commands.h"
#include "engine/play_hooks.h"
#include "model/measured_odds.h"
#include "model/text.h"
#include "solver/solver.h"

namespace vis::cli {

namespace {

constexpr std::string_view kMaxPositionsOption = "--max-positions";
constexpr std::string_view kDealsOption = "--deals";
constexpr std::string_view kFirstOption = "--first";
constexpr double kZ95 = 1.959964;

std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::kWinnable:
            return "winnable";
        case Verdict::kUnwinnable:
            return "unwinnable";
        case Verdict::kUnknown:
            break;
    }
    return "unknown";
}

// The search's own times (without the deal), one per deal: on the clock,
// and on the processor, which a machine busy with other work does not
// stretch.
struct SearchTimes {
    std::vector<double> seconds;
    std::vector<double> processorSeconds;
};

SolveResult SolveDeal(CliSession& session, const std::string& game, const std::string& deal,
                      long long maxPositions, bool& dealt, SearchTimes& times) {
    DefaultPlayHooks play;
    session.ctx.game.autoplaySwitch = false;
    dealt = DealGame(session, play, game, deal);
    if (!dealt) return {};
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    SolveResult result = Solve(session.ctx, {.maxPositions = maxPositions});
    times.processorSeconds.push_back(static_cast<double>(std::clock() - processorStart) /
                                     CLOCKS_PER_SEC);
    times.seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return result;
}

// "median M ms, 99 % P ms", and the total.
double PrintPercentiles(std::vector<double> seconds) {
    double total = 0;
    for (const double one : seconds) total += one;
    std::sort(seconds.begin(), seconds.end());
    auto percentile = [&](double share) {
        const auto at = static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1));
        return 1000.0 * seconds[at];
    };
    std::cout << "median " << percentile(0.5) << " ms, 99 % " << percentile(0.99) << " ms";
    return total;
}

}  // namespace

int RunSolve(CliSession& session, const Arguments& args) {
    long long maxPositions = SolveLimits{}.maxPositions;
    if (args.size() < 2 || !ReadNumberOptions(args, 2, {{kMaxPositionsOption, &maxPositions}})) {
        std::cerr << "usage: vistrane-cli solve GAME DEAL [--max-positions N]\n";
        return 2;
    }
    bool dealt = false;
    SearchTimes times;
    const SolveResult result = SolveDeal(session, args[0], args[1], maxPositions, dealt, times);
    if (!dealt) return 1;
    std::cout << VerdictWord(result.verdict) << '\n';
    if (!result.searchable) std::cout << "# this game's own follow-ups are not searched\n";
    if (result.verdict == Verdict::kWinnable && result.hiddenCardsKnown)
        std::cout << "# if you find the way: cards not yet seen were searched as known\n";
    std::cout << "# positions " << result.positions << "\n# time "
              << static_cast<int>(1000 * times.seconds.front()) << " ms\n";
    for (const Move& move : result.line) std::cout << PlayCommandText(CommandFor(move)) << '\n';
    for (const PlayCommand& command : result.commands)
        std::cout << PlayCommandText(command) << '\n';
    return 0;
}

int RunSolveStats(CliSession& session, const Arguments& args) {
    long long deals = 0;
    long long first = 1;
    long long maxPositions = SolveLimits{}.maxPositions;
    if (args.empty() ||
        !ReadNumberOptions(args, 1,
                           {{kDealsOption, &deals},
                            {kFirstOption, &first},
                            {kMaxPositionsOption, &maxPositions}}) ||
        deals < 1) {
        std::cerr << "usage: vistrane-cli solve-stats GAME --deals N [--first D] "
                     "[--max-positions N]\n";
        return 2;
    }
    long long won = 0;
    long long lost = 0;
    long long unknown = 0;
    long long notSearchable = 0;  // of the unknown
    long long positions = 0;
    int gameNumber = 0;
    SearchTimes times;
    for (long long deal = first; deal < first + deals; ++deal) {
        bool dealt = false;
        const SolveResult result =
            SolveDeal(session, args[0], std::to_string(deal), maxPositions, dealt, times);
        if (!dealt) return 1;
        gameNumber = session.ctx.state.GetInt(field::kGameNumber, 0);
        positions += result.positions;
        if (!result.searchable) ++notSearchable;
        (result.verdict == Verdict::kWinnable     ? won
         : result.verdict == Verdict::kUnwinnable ? lost
                                                  : unknown)++;
    }
    // Wilson's interval over the decided deals.
    const double decided = static_cast<double>(won + lost);
    std::cout << "deals " << deals << " from " << first << '\n'
              << "winnable " << won << "\nunwinnable " << lost << "\nunknown " << unknown << " ("
              << 100.0 * static_cast<double>(unknown) / static_cast<double>(deals) << " %)\n";
    if (notSearchable > 0)
        std::cout << "not searched " << notSearchable
                  << " (the game's own follow-ups are not searched)\n";
    if (decided > 0) {
        const double p = static_cast<double>(won) / decided;
        const double z2 = kZ95 * kZ95;
        const double centre = (p + z2 / (2 * decided)) / (1 + z2 / decided);
        const double half = kZ95 * std::sqrt(p * (1 - p) / decided + z2 / (4 * decided * decided)) /
                            (1 + z2 / decided);
        std::cout << "fraction winnable " << 100.0 * p << " % (95 % interval "
                  << 100.0 * (centre - half) << " - " << 100.0 * (centre + half)
                  << " %, of the decided deals)\n";
    }
    std::cout << "time per deal: ";
    const double total = PrintPercentiles(times.seconds);
    std::cout << "\npositions per second " << static_cast<double>(positions) / total
              << "\nprocessor time per deal: ";
    const double processorTotal = PrintPercentiles(times.processorSeconds);
    std::cout << "\npositions per processor second "
              << static_cast<double>(positions) / processorTotal << '\n';
    // The games compiler reads the measurement from this line.
    std::cout << kMeasuredOddsFile << " line: " << gameNumber << ' ' << deals << ' ' << won << ' '
              << lost << ' ' << unknown << " # at most " << maxPositions << " positions\n";
    return 0;
}

}  // namespace vis::cli
