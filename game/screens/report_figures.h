#pragma once
// The figures of the objectives and production report of one nation: the lines of the
// detail view (objectives it owns or that are its own), of the summary view (who holds
// its home nation's objectives, and its income by the home nation of the objectives it
// draws it from), and the six objective counts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One objective as the report walks them: the Objectives rows, or the world
// objective records in a world of sectors (world coordinates).
struct ReportObjective {
  int number = 0;
  int col = 0;
  int row = 0;
  int feature = 0;  // 0 none, 1 secondary, 2 primary, 3 oil
  int owner = 0;
  int ownerSide = 0;
  int home = 0;
  int held = 0;
  int terrain = 0;
};
std::vector<ReportObjective> ReportObjectives();

// The detail view of nation n and the objective of each of its lines.
struct DetailLine {
  std::string text;
  ReportObjective objective;
};
std::vector<DetailLine> DetailLines(int n);

// The summary view of nation n, its lines in order.
std::vector<std::string> SummaryLines(int n);

// The income nation n draws from one objective it owns: 0 when held 2 turns or less
// or off a city and port; bomb damage d lowers it by d/200 (never below 0); an
// objective of another home nation gives half; at the production rate of the
// objective's home nation.
float ObjectiveIncome(int n, const ReportObjective& o);

// Counts 0 to 5: primary, secondary and oil objectives at home (0, 2, 4) and owned
// (1, 3, 5).
std::array<int32_t, 6> ObjectiveCounts(int n);

}  // namespace game
