#pragma once

#include "tests/support/EpfWriter.h"

namespace lumora::test::epf {

/// A page that uses every tag up to 117, and whose every report object has a bookmark. Its sections hold, in order:
///   0  a field, a numeric field, a text with its own paragraphs, one with its definition's, a string field
///   1  a graphic, a chart, a map, two blob fields, an OLE object, a Flash movie
///   2  a cross-tab, an OLAP grid, a subreport, an on-demand subreport
Records SamplePage();

}  // namespace lumora::test::epf
