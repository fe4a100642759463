#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

const ClassRows kRows{
    {LUMORA_CLASS(EPFFactory), .interfaces = {IID_ITKVEPFFactory, IID_IDispatch, IID_ISupportErrorInfo}},
    {LUMORA_CLASS(ETFFactory), .interfaces = {IID_ITKVETFFactory, IID_IDispatch, IID_ISupportErrorInfo}},
};

}  // namespace
}  // namespace lumora::test
