/*
 * Links the nodes of the data-binding tree. A parent shares ownership of its sub nodes, while
 * `parent` is a plain pointer back that AddSubNode sets and RemoveSubNode clears. Nodes are
 * compared by branch, not by address, so another node with the same path counts as the same.
 */
#include "game/framework/databinding/Node.h"

#include "engine/base/Lists.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/databinding/DataBindingService.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "Services.Core.Databinding.Node";
constexpr char kSeparator = DataBindingService::DATA_BRANCH_SEPARATOR;

auto SameBranchAs(const Node& node)
{
    return [&node](const std::shared_ptr<Node>& other) { return other->branch == node.branch; };
}

} // namespace

// `branch` is declared first and so is ready for the other two. "game.ui.sc" gives the Id "sc" and
// depth 2; without a separator, rfind's npos plus 1 wraps to 0 and the Id is the whole path.
Node::Node(std::string path)
    : branch(std::move(path)), Id(branch.substr(branch.rfind(kSeparator) + 1)),
      treeDepth(static_cast<int>(std::ranges::count(branch, kSeparator)))
{
}

void Node::AddSubNode(std::shared_ptr<Node> node)
{
    if (FindIf(subNodes, SameBranchAs(*node)))
        return LogWrapper::DebugLog("[{0}] node: {1} is already a sub node of branch: {2}", kName, node->Id, branch);
    LogWrapper::DebugLog("[{0}] Adding node {1} to {2}", kName, node->Id, branch);
    node->parent = this;
    subNodes.push_back(std::move(node));
}

void Node::RemoveSubNode(const Node& node)
{
    // Looks only at direct sub nodes, whereas Contains searches all levels below.
    const auto found = std::ranges::find_if(subNodes, SameBranchAs(node));
    if (found == subNodes.end())
        return LogWrapper::DebugLog("[{0}] node: {1} is not part of branch: {2}", kName, node.Id, branch);
    (*found)->parent = nullptr;
    // May destroy the sub node, and with it the argument if that is the same object.
    subNodes.erase(found);
}

bool Node::Contains(const Node& node) const
{
    return branch == node.branch || std::ranges::any_of(subNodes, [&](const auto& sub) { return sub->Contains(node); });
}

} // namespace saltmarrow
