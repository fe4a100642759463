/*
 * Turns benchmark figures into text and prints them as aligned Markdown columns. Adding a row
 * formats its cells at once, so the numbers themselves are not kept, and rows print in the order
 * they were added. Printing measures the finished strings first and pads them to the widest cell
 * of their column. A row must have the seven cells of the header, since the widths are sized from
 * it.
 */
#include "bench/Table.h"

#include <algorithm>
#include <cstdio>

namespace lumora::bench {
namespace {

std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Duration(double seconds) {
    return seconds < 1 ? Format("%.1f ms", seconds * 1e3) : Format("%.2f s", seconds);
}

std::string Kilobytes(double bytes) {
    return Format("%.2f KB", bytes / 1024);
}

const char* Met(bool met) {
    return met ? "yes" : "no";
}

}  // namespace

void Table::AddTime(std::string operation, std::string workload, double floor, double figure, double target) {
    // A floor of 2 ms and a figure of 5 ms give 2.50x. The target is held against the unrounded
    // ratio, so 2.004 against a target of 2 shows as 2.00x and still says no.
    const double ratio = figure / floor;
    rows_.push_back({std::move(operation), std::move(workload), Duration(floor), Duration(figure),
                     Format("%.2fx", ratio), Format("at most %gx", target), Met(ratio <= target)});
}

void Table::AddMemory(std::string operation, std::string workload, double bytesPerItem, const std::string& item,
                      std::optional<double> target) {
    rows_.push_back({std::move(operation), std::move(workload), "", Kilobytes(bytesPerItem) + " a " + item, "",
                     target ? "at most " + Kilobytes(*target) : "", target ? Met(bytesPerItem <= *target) : ""});
}

void Table::Print() const {
    std::vector<Row> lines{{"operation", "workload", "floor", "figure", "ratio", "target", "met"}};
    // The separator row stays empty until the widths are known, so its dashes add nothing to them.
    lines.emplace_back(lines.front().size());
    lines.insert(lines.end(), rows_.begin(), rows_.end());

    std::vector<size_t> widths(lines.front().size());
    for (const Row& line : lines) {
        for (size_t column = 0; column < line.size(); ++column) {
            widths[column] = std::max(widths[column], line[column].size());
        }
    }
    for (size_t column = 0; column < widths.size(); ++column) lines[1][column] = std::string(widths[column], '-');
    for (const Row& line : lines) {
        for (size_t column = 0; column < line.size(); ++column) {
            std::printf("| %-*s ", int(widths[column]), line[column].c_str());
        }
        std::puts("|");
    }
}

}  // namespace lumora::bench
