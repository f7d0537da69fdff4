/*
 * Turns a node's position and those of its neighbours into the map pieces for one round. Init
 * stores the settings, hides every piece and calls ConfigureMap, which picks a node, a bridge and
 * island lists from the three locations. Configure then initialises those pieces and draws one
 * island per list. The random generator belongs to the caller and advances with the draws, so
 * rounds that share one depend on the order in which they are initialised.
 */
#include "events/journeys/JourneyRound.h"

#include "engine/core/Random.h"
#include "engine/scene/QmlType.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyPieces.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "shell/model/Model.h"

QML_TYPE(JourneyRound)

void JourneyRound::Init(NodeLocation myLocation, NodeLocation nextLocation, NodeLocation previousLocation,
                        int roundNumber, JourneysTheme theme, bool rewardingRound, Random& randomGen, float scrollTime,
                        float currentRoundAnimWaitTime, float completedRoundAnimWaitTime, bool isDebugMode,
                        bool displayCheckpoints)
{
    _myLocation = myLocation;
    _nextLocation = nextLocation;
    _previousLocation = previousLocation;
    _roundNumber = roundNumber;
    _theme = theme;
    _rewardingRound = rewardingRound;
    // Only the address is kept, so the generator has to outlive this round's use of it.
    _randomNum = &randomGen;
    _scrollTime = scrollTime;
    _currentRoundAnimWaitTime = currentRoundAnimWaitTime;
    _completedRoundAnimWaitTime = completedRoundAnimWaitTime;
    _isDebugMode = isDebugMode;
    _displayCheckpoints = displayCheckpoints;
    // Null when the current event is not a journey; the node is then handed a null configuration.
    _eventConfig =
        std::dynamic_pointer_cast<JourneysEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    // Everything is hidden before the choice is made, because ConfigureMap only deals with the
    // pieces it picks and would leave others showing.
    for (JourneyNode* node : {_leftNode.data(), _rightNode.data(), _finalNode.data()})
        if (node)
            node->SetActive(false);
    for (JourneyBridge* bridge :
         {_leftLeftBridge.data(), _leftRightBridge.data(), _rightRightBridge.data(), _rightLeftBridge.data(),
          _leftFinalBridge.data(), _rightFinalBridge.data(), _leftStartBridge.data(), _rightStartBridge.data()})
        if (bridge)
            bridge->SetActive(false);
    for (const auto* list :
         {&_leftleftNodeLeftIslands, &_leftleftNodeRightIslands, &_leftRightNodeIslands, &_rightRightNodeIslands,
          &_rightLeftNodeIslands, &_leftFinalNodeIslands, &_rightFinalNodeIslands, &_finalLeftNodeIslands,
          &_finalRightNodeIslands, &_finalNodeIslands, &_rightStartNodeIsland, &_leftStartNodeIsland})
        for (QQuickItem* island : *list)
            island->setVisible(false);
    ConfigureMap();
}

// Own and next location choose the piece set: Left followed by Right takes the left node, the
// left-right bridge and one island from _leftRightNodeIslands. A pair that matches no branch
// configures nothing.
void JourneyRound::ConfigureMap()
{
    using L = NodeLocation;
    switch (_myLocation) {
    case L::Left:
        // Left followed by Left is the case with two island lists, so it places two islands and
        // uses two draws.
        if (_nextLocation == L::Left)
            Configure(_leftNode, _leftLeftBridge, {_leftleftNodeLeftIslands, _leftleftNodeRightIslands});
        else if (_nextLocation == L::Right)
            Configure(_leftNode, _leftRightBridge,
                      _previousLocation == L::Start ? QList<QList<QQuickItem*>>()
                                                    : QList<QList<QQuickItem*>>{_leftRightNodeIslands});
        else if (_nextLocation == L::Final)
            Configure(_leftNode, _leftFinalBridge, {_leftFinalNodeIslands});
        return;
    case L::Right:
        if (_nextLocation == L::Left)
            Configure(_rightNode, _rightLeftBridge, {_rightLeftNodeIslands});
        else if (_nextLocation == L::Right)
            Configure(_rightNode, _rightRightBridge, {_rightRightNodeIslands});
        else if (_nextLocation == L::Final)
            Configure(_rightNode, _rightFinalBridge, {_rightFinalNodeIslands});
        return;
    // The top has no bridge, as nothing follows it. The previous location decides the side island,
    // and an island from the shared final list joins it.
    case L::Final:
        if (_previousLocation == L::Right)
            Configure(_finalNode, nullptr, {_finalRightNodeIslands, _finalNodeIslands});
        else if (_previousLocation == L::Left)
            Configure(_finalNode, nullptr, {_finalLeftNodeIslands, _finalNodeIslands});
        return;
    // The start has only a bridge and an island, so GetActiveNode stays null here. The island
    // comes from the side opposite the bridge.
    case L::Start:
        if (_nextLocation == L::Right)
            Configure(nullptr, _rightStartBridge, {_leftStartNodeIsland});
        else if (_nextLocation == L::Left)
            Configure(nullptr, _leftStartBridge, {_rightStartNodeIsland});
        return;
    case L::None:
        return;
    }
}

// Node and bridge may be null, for the start and the top of the map. Chosen islands are appended
// in the order of the lists passed in.
void JourneyRound::Configure(JourneyNode* node, JourneyBridge* bridge, const QList<QList<QQuickItem*>>& islands)
{
    if (node) {
        node->Init(_theme, _eventConfig, _roundNumber, _scrollTime, _currentRoundAnimWaitTime,
                   _completedRoundAnimWaitTime, _rewardingRound, _displayCheckpoints);
        _activeNode = node;
    }
    if (bridge)
        bridge->Init(_theme);
    for (const QList<QQuickItem*>& list : islands) {
        // An empty list is skipped before the draw, since it has no valid index; it also uses up
        // no random number.
        if (list.isEmpty())
            continue;
        JourneyIsland* chosen = nullptr;
        // In debug mode the first island in the list that asks to be forced wins.
        if (_isDebugMode)
            for (QQuickItem* item : list)
                if (auto* island = qobject_cast<JourneyIsland*>(item); island && island->ForceIslandDisplay()) {
                    chosen = island;
                    break;
                }
        // Skipped when an island was forced, so forcing one also shifts the later draws from the
        // same generator. For a list of 3 the index must be 0, 1 or 2. An item that is not a
        // JourneyIsland casts to null and nothing is placed.
        if (!chosen && _randomNum)
            chosen = qobject_cast<JourneyIsland*>(list[_randomNum->Range(0, int(list.size()))]);
        if (chosen) {
            chosen->Init(_theme, false);
            _chosenIslands.append(chosen);
        }
    }
}
