// The lab blocks' construction, copies and destruction (the whole document's members), compiled once for the group
// tests.
#include "tests/jov/workspace_groups/group_test_files.h"

namespace quor::jov::group_test {

template <int Block>
LabBlock<Block>::LabBlock() = default;
template <int Block>
LabBlock<Block>::LabBlock(const LabBlock& other) = default;
template <int Block>
LabBlock<Block>& LabBlock<Block>::operator=(const LabBlock& other) = default;
template <int Block>
LabBlock<Block>::~LabBlock() = default;

template struct LabBlock<0>;
template struct LabBlock<1>;
template struct LabBlock<2>;
template struct LabBlock<3>;
template struct LabBlock<4>;

}  // namespace quor::jov::group_test
