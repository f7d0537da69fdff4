/*
 * Builds the node array of a word graph from a list of encoded words. The words first become a
 * trie; then, from the leaves up, equal lists of following letters are merged, so words with the
 * same endings share nodes. Last, the lists get their positions and are written out, each node
 * pointing at the list that follows it.
 */
#include "game/dictionary/WordGraphBuilder.h"

#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "game/dictionary/DawgNode.h"

#include <map>
#include <vector>

namespace WordGraphBuilder {

namespace {

struct TrieState {
    std::vector<std::pair<uchar, int>> children; // by letter
    bool final = false;
    int list = -1; // the shared list of letters that follow, -1 for none
};

// One letter of a list, with all that decides what can follow it. Since child lists are already
// merged, two equal transitions lead to the same endings, and comparing list numbers is enough.
struct Transition {
    uchar letter;
    bool endWord;
    int list;
    auto operator<=>(const Transition&) const = default;
};

} // namespace

QByteArray Build(const QByteArrayList& input)
{
    QByteArrayList words = input;
    // The order is needed below, where only the last child is checked for a letter. Duplicates
    // would do no harm to the trie.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    std::vector<TrieState> trie(1);
    for (const QByteArray& word : words) {
        if (word.isEmpty())
            continue;
        int state = 0;
        for (char letter : word) {
            auto& children = trie[state].children;
            // Sorted input: a new letter always comes after the ones already there.
            if (children.empty() || children.back().first != uchar(letter)) {
                // The size before the append is the index of the new state.
                children.emplace_back(uchar(letter), int(trie.size()));
                trie.emplace_back();
            }
            // Looked up again through trie, because adding a state may have moved the vector's
            // elements and left the children reference dangling.
            state = trie[state].children.back().second;
        }
        trie[state].final = true;
    }

    // Children are created after their parents, so walking backwards sees every child before its parent.
    std::map<std::vector<Transition>, int> known;
    // The pointers lead to keys inside the map, which stay in place as more entries are added.
    std::vector<const std::vector<Transition>*> lists;
    for (int state = int(trie.size()) - 1; state >= 0; --state) {
        if (trie[state].children.empty())
            continue;
        std::vector<Transition> list;
        for (const auto& [letter, child] : trie[state].children)
            list.push_back({letter, trie[child].final, trie[child].list});
        // For "BAT" and "CAT" the list after each "A" is the same single "T", so the second one
        // found reuses the first one's number. The lists after "B" and "C" then match as well.
        const auto [at, added] = known.try_emplace(std::move(list), int(lists.size()));
        if (added)
            lists.push_back(&at->first);
        trie[state].list = at->second;
    }

    // The root's list, found last, is laid out first, at node 1.
    std::vector<int> offsets(lists.size());
    int next = DawgNode::Root;
    // In that example the root's two letters take nodes 1 and 2, "A" node 3 and "T" node 4. With
    // node 0 that makes 5 nodes, or 20 bytes.
    for (int list = int(lists.size()) - 1; list >= 0; --list) {
        offsets[list] = next;
        next += int(lists[list]->size());
    }
    // Checked before anything is written, since a position beyond the limit could not be stored as
    // a child.
    if (next > DawgNode::MaxNodes)
        throw Exception(Format("The word graph needs {0} nodes; the format holds {1}", next, DawgNode::MaxNodes));

    QByteArray nodes(4 * qsizetype(next), '\0');
    auto put = [&](int index, DawgNode node) {
        for (int i = 0; i < 4; ++i)
            nodes[4 * index + i] = char(node.Bits() >> (24 - 8 * i));
    };
    // Node 0 is a filler, which leaves 0 free to mean "no children". Without words it is the whole
    // result.
    put(0, DawgNode::Make(0, true, false, 0));
    // The positions are all fixed by now, so a node can point at its child list whether or not
    // that list is written yet.
    for (int list = 0; list < int(lists.size()); ++list) {
        const auto& transitions = *lists[list];
        for (int i = 0; i < int(transitions.size()); ++i) {
            const Transition& t = transitions[i];
            put(offsets[list] + i, DawgNode::Make(t.letter, i + 1 == int(transitions.size()), t.endWord,
                                                  t.list < 0 ? 0 : offsets[t.list]));
        }
    }
    return nodes;
}

} // namespace WordGraphBuilder
