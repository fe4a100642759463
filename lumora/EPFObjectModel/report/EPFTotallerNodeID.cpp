/*
 * Reads a group's identity from a record and builds the identifier object from it on request. The
 * constructor takes the fields in the record's order: path, name, name path. The numeric path is
 * also kept as text, so that Texts() can hand it out with the names.
 */
#include "lumora/EPFObjectModel/report/EPFTotallerNodeID.h"

#include <string>

#include "brix_util/WideText.h"
#include "lumora/grouptree/GroupTreeNodeID.h"

namespace lumora {
namespace {

// Joins the indexes with hyphens: 2 and 5 give "2-5", a single 4 gives "4", and an empty path
// gives an empty text.
std::wstring FormatPath(std::span<const ULONG> path) {
    std::wstring text;
    for (const ULONG index : path) {
        wchar_t number[kNumberTextCapacity];
        NumberToWide(LONG(index), number);
        if (!text.empty()) text += L'-';
        text += number;
    }
    return text;
}

}  // namespace

EPFTotallerNodeID::EPFTotallerNodeID(RecordCursor& in) {
    // The number of indexes stands before them in the record.
    path_ = in.Path(in.Word());
    texts_.name = in.RefuseOnFailure(L"has a name that cannot be read", [&] { return in.String(); });
    texts_.namePath = in.OptionalString();
    // Once here, since any number of sections may name one long path.
    texts_.dataContext = in.Arena().CopyText(FormatPath(path_));
}

ComPtr<ITKVGroupTreeNodeID> EPFTotallerNodeID::Build(BuildContext& context) const {
    auto identifier = context.MakeBorrower<GroupTreeNodeID>();
    identifier->setGroupName(texts_.name);
    identifier->setGroupPath(ULONG(path_.size()), path_.data());
    identifier->setGroupNamePath(texts_.namePath);
    return identifier;
}

}  // namespace lumora
