#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::bench {

/// The results, printed as one Markdown table.
class Table {
public:
    /// In seconds. The target is the most that the figure may be, as a multiple of the floor.
    void AddTime(std::string operation, std::string workload, double floor, double figure, double target);
    /// The target is in bytes.
    void AddMemory(std::string operation, std::string workload, double bytesPerItem, const std::string& item,
                   std::optional<double> target);

    void Print() const;

private:
    using Row = std::vector<std::string>;
    std::vector<Row> rows_;
};

}  // namespace lumora::bench
