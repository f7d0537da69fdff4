/*
 * Holds every node, bridge and island that one stretch of the map could need, filled in from QML,
 * together with the settings that decide which of them are used. Init has to be called before the
 * results mean anything: until then the locations are None, the generator is null and there is no
 * active node. Afterwards GetActiveNode and ChosenIslands give the outcome to the code that builds
 * the map. Pieces are referred to and never deleted here.
 */
#pragma once

#include "engine/scene/Node.h"
#include "events/journeys/JourneyNode.h"
#include "events/journeys/JourneyPieces.h"
#include "game/modes/records/EventTypes.h"

#include <QPointer>

#include <memory>

class JourneysEventConfiguration;
class Random;

/// One height of the journey map: it switches on the one node, bridge and islands that fit where its node, the
/// node above and the node below sit.
class JourneyRound : public Node {
    Q_OBJECT
    Q_PROPERTY(JourneyNode* leftNode MEMBER _leftNode REQUIRED)
    Q_PROPERTY(JourneyNode* rightNode MEMBER _rightNode REQUIRED)
    Q_PROPERTY(JourneyNode* finalNode MEMBER _finalNode REQUIRED)
    Q_PROPERTY(JourneyBridge* leftLeftBridge MEMBER _leftLeftBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* leftRightBridge MEMBER _leftRightBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* rightRightBridge MEMBER _rightRightBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* rightLeftBridge MEMBER _rightLeftBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* leftFinalBridge MEMBER _leftFinalBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* rightFinalBridge MEMBER _rightFinalBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* leftStartBridge MEMBER _leftStartBridge REQUIRED)
    Q_PROPERTY(JourneyBridge* rightStartBridge MEMBER _rightStartBridge REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> leftleftNodeLeftIslands MEMBER _leftleftNodeLeftIslands)
    Q_PROPERTY(QList<QQuickItem*> leftleftNodeRightIslands MEMBER _leftleftNodeRightIslands)
    Q_PROPERTY(QList<QQuickItem*> leftRightNodeIslands MEMBER _leftRightNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> rightRightNodeIslands MEMBER _rightRightNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> rightLeftNodeIslands MEMBER _rightLeftNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> leftFinalNodeIslands MEMBER _leftFinalNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> rightFinalNodeIslands MEMBER _rightFinalNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> finalLeftNodeIslands MEMBER _finalLeftNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> finalRightNodeIslands MEMBER _finalRightNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> finalNodeIslands MEMBER _finalNodeIslands)
    Q_PROPERTY(QList<QQuickItem*> rightStartNodeIsland MEMBER _rightStartNodeIsland)
    Q_PROPERTY(QList<QQuickItem*> leftStartNodeIsland MEMBER _leftStartNodeIsland)

public:
    // The locations describe the path upwards: next is the node above and previous the one below.
    // The generator is taken by reference and its address kept, so a temporary must not be passed.
    void Init(NodeLocation myLocation, NodeLocation nextLocation, NodeLocation previousLocation, int roundNumber,
              JourneysTheme theme, bool rewardingRound, Random& randomGen, float scrollTime,
              float currentRoundAnimWaitTime, float completedRoundAnimWaitTime, bool isDebugMode,
              bool displayCheckpoints);
    // Null before Init, and also after it for a start round, which has a bridge but no node.
    // Callers must test it.
    JourneyNode* GetActiveNode() const { return _activeNode; }
    // Uses the theme, timings and generator stored by Init, so it relies on Init having run. Each
    // inner list stands for one spot on the map and yields at most one island.
    void Configure(JourneyNode* node, JourneyBridge* bridge, const QList<QList<QQuickItem*>>& islands);
    int RoundNumber() const { return _roundNumber; }
    /// The island chosen from each list, in order.
    const QList<QPointer<JourneyIsland>>& ChosenIslands() const { return _chosenIslands; }

private:
    void ConfigureMap();

    // At most one of these three is picked, by the round's own location.
    QPointer<JourneyNode> _leftNode;
    QPointer<JourneyNode> _rightNode;
    QPointer<JourneyNode> _finalNode;
    // In these bridge names the first side is this round's node and the second is the next one:
    // _leftRightBridge leads from a left node to a right one.
    QPointer<JourneyBridge> _leftLeftBridge;
    QPointer<JourneyBridge> _leftRightBridge;
    QPointer<JourneyBridge> _rightRightBridge;
    QPointer<JourneyBridge> _rightLeftBridge;
    QPointer<JourneyBridge> _leftFinalBridge;
    QPointer<JourneyBridge> _rightFinalBridge;
    // Named after the side the path leads to from the start, not after a node of this round.
    QPointer<JourneyBridge> _leftStartBridge;
    QPointer<JourneyBridge> _rightStartBridge;
    // Two separate lists for a left node followed by a left one, so that each gives an island of
    // its own.
    QList<QQuickItem*> _leftleftNodeLeftIslands;
    QList<QQuickItem*> _leftleftNodeRightIslands;
    QList<QQuickItem*> _leftRightNodeIslands;
    QList<QQuickItem*> _rightRightNodeIslands;
    QList<QQuickItem*> _rightLeftNodeIslands;
    QList<QQuickItem*> _leftFinalNodeIslands;
    QList<QQuickItem*> _rightFinalNodeIslands;
    // For the final round the middle word is the side of the previous node; _finalNodeIslands is
    // used in addition, whichever side that was.
    QList<QQuickItem*> _finalLeftNodeIslands;
    QList<QQuickItem*> _finalRightNodeIslands;
    QList<QQuickItem*> _finalNodeIslands;
    // Paired crosswise with the start bridges: this list goes with _leftStartBridge, and the left
    // list with _rightStartBridge.
    QList<QQuickItem*> _rightStartNodeIsland;
    QList<QQuickItem*> _leftStartNodeIsland;

    NodeLocation _myLocation = NodeLocation::None;
    NodeLocation _nextLocation = NodeLocation::None;
    NodeLocation _previousLocation = NodeLocation::None;
    JourneysTheme _theme = JourneysTheme::None;
    int _roundNumber = 0;
    // Shared ownership keeps the configuration alive while the round holds it, even if the model
    // moves on to another event.
    std::shared_ptr<JourneysEventConfiguration> _eventConfig;
    float _scrollTime = 0;
    float _currentRoundAnimWaitTime = 0;
    float _completedRoundAnimWaitTime = 0;
    bool _rewardingRound = false;
    // Not owned; null until Init. Configure tests it before drawing.
    Random* _randomNum = nullptr;
    bool _isDebugMode = false;
    bool _displayCheckpoints = false;
    QPointer<JourneyNode> _activeNode;
    // QPointer entries turn null if an island is destroyed, so readers have to test each one.
    QList<QPointer<JourneyIsland>> _chosenIslands;
};
