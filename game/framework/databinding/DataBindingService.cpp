/*
 * Keeps the tree of bound values and finds, adds and replaces its nodes by dotted branch. AddData
 * in the header writes to a node of the same type in place, and turns to Insert only when the
 * branch is missing or holds something else. Insert then attaches the new node, with EnsureParent
 * making the levels above it, or puts it in the place of the old one.
 */
#include "game/framework/databinding/DataBindingService.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "Services.Core.Databinding.DataBindingService";

} // namespace

Node* DataBindingService::FindNode(std::string_view branch) const
{
    if (branch.empty()) {
        LogWrapper::DebugLog(
            "[{0}] Error, the request is null or empty, please provide a valid branch, will return null", kName);
        return nullptr;
    }
    // Each pass matches one segment and goes down a level: "game.ui.sc" looks for "game" among the
    // roots, "ui" below it, then "sc". A segment that is not found ends the search with null.
    for (const auto* level = &dataRoots;;) {
        const std::size_t end = branch.find(DATA_BRANCH_SEPARATOR);
        const auto* node = FindIf(*level, [id = branch.substr(0, end)](const auto& each) { return each->Id == id; });
        if (!node || end == std::string_view::npos)
            return node ? node->get() : nullptr;
        level = &(*node)->subNodes;
        branch.remove_prefix(end + 1);
    }
}

void DataBindingService::Insert(std::shared_ptr<Node> node, bool overrideData)
{
    if (node->branch.empty())
        throw std::invalid_argument("Branch is null or empty, please provide a branch");

    Node* const old = FindNode(node->branch);
    if (!old)
        return Attach(node, EnsureParent(node->branch));
    if (!overrideData)
        return LogWrapper::DebugWarning("[{0}] branch {1} found but the data will not change.", kName, node->branch);

    // AddSubNode also points each sub node's `parent` at the new node, which must happen before
    // the old one goes.
    for (const std::shared_ptr<Node>& sub : old->subNodes)
        node->AddSubNode(sub);
    // `old` is still read here and in the search below; the assignment there may free it.
    node->parent = old->parent;
    *FindIf(old->parent ? old->parent->subNodes : dataRoots, [old](const auto& each) { return each.get() == old; }) =
        node;
}

// Null for a branch of one segment.
Node* DataBindingService::EnsureParent(const std::string& branch)
{
    const std::size_t lastSeparator = branch.rfind(DATA_BRANCH_SEPARATOR);
    if (lastSeparator == std::string::npos)
        return nullptr;
    const std::string prefix = branch.substr(0, lastSeparator);
    if (Node* existing = FindNode(prefix))
        return existing;

    // The recursion builds from the top down. For "game.ui.sc" in an empty tree, this call wants
    // "game.ui", the inner one makes "game" a root, and "game.ui" is then attached to it.
    const auto empty = std::make_shared<Node>(prefix);
    Node* const parent = EnsureParent(prefix);
    if (parent)
        LogWrapper::DebugLog("[{0}] Adding an empty node {1} with parent {2}", kName, prefix, parent->branch);
    else
        LogWrapper::DebugLog("[{0}] Adding an empty node {1} as root", kName, prefix);
    Attach(empty, parent);
    // The pointer stays valid because the tree now shares ownership of the node.
    return empty.get();
}

void DataBindingService::Attach(std::shared_ptr<Node> node, Node* parent)
{
    // A root keeps a null `parent`, by which Insert knows to look for it in `dataRoots`.
    if (parent)
        parent->AddSubNode(std::move(node));
    else
        dataRoots.push_back(std::move(node));
}

} // namespace saltmarrow
