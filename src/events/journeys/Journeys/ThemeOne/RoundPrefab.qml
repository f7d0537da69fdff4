import QtQuick
import Lettaro
import Templates

// One height of the journey map. It holds every piece a height can need (a node on the left, on the right or the
// final one in the middle, the eight bridges up to the next node, and the islands beside them); the segment
// switches on those that fit the path here.
JourneyRound {
    id: root

    // Where the nodes' platforms stand, and where the node above stands in this segment's coordinates.
    readonly property real nodeY: 228
    readonly property real nextY: nodeY - height
    readonly property real leftX: 228
    readonly property real rightX: 522
    readonly property real middleX: 375

    leftNode: left
    rightNode: right
    finalNode: finalOne
    leftLeftBridge: leftLeft
    leftRightBridge: leftRight
    rightRightBridge: rightRight
    rightLeftBridge: rightLeft
    leftFinalBridge: leftFinal
    rightFinalBridge: rightFinal
    leftStartBridge: leftStart
    rightStartBridge: rightStart
    leftleftNodeLeftIslands: [llLeftA, llLeftB]
    leftleftNodeRightIslands: [llRightA, llRightB]
    leftRightNodeIslands: [lrA, lrB]
    rightRightNodeIslands: [rrA, rrB]
    rightLeftNodeIslands: [rlA, rlB]
    leftFinalNodeIslands: [lfA]
    rightFinalNodeIslands: [rfA]
    finalLeftNodeIslands: [flA]
    finalRightNodeIslands: [frA]
    finalNodeIslands: [finalBase]
    rightStartNodeIsland: [startRight]
    leftStartNodeIsland: [startLeft]
    width: 750
    height: 330

    // The bridges, under everything else.
    JourneyBridgeItem { id: leftLeft; from: Qt.point(root.leftX, root.nodeY); to: Qt.point(root.leftX, root.nextY) }
    JourneyBridgeItem { id: leftRight; from: Qt.point(root.leftX, root.nodeY); to: Qt.point(root.rightX, root.nextY) }
    JourneyBridgeItem { id: rightRight; from: Qt.point(root.rightX, root.nodeY); to: Qt.point(root.rightX, root.nextY) }
    JourneyBridgeItem { id: rightLeft; from: Qt.point(root.rightX, root.nodeY); to: Qt.point(root.leftX, root.nextY) }
    JourneyBridgeItem { id: leftFinal; from: Qt.point(root.leftX, root.nodeY); to: Qt.point(root.middleX, root.nextY) }
    JourneyBridgeItem { id: rightFinal; from: Qt.point(root.rightX, root.nodeY); to: Qt.point(root.middleX, root.nextY) }
    JourneyBridgeItem { id: leftStart; from: Qt.point(root.rightX, 210); to: Qt.point(root.leftX, root.nextY) }
    JourneyBridgeItem { id: rightStart; from: Qt.point(root.leftX, 210); to: Qt.point(root.rightX, root.nextY) }

    // The islands beside the path, two variants for most places.
    JourneyIslandItem { id: llLeftA; objectName: "IslandTall"; x: -70; y: 40; JourneyFlora { kind: 0; x: 90; y: -20 } }
    JourneyIslandItem { id: llLeftB; x: -40; y: 150; width: 160; height: 112; JourneyFlora { kind: 1; x: 60; y: -6 } }
    JourneyIslandItem { id: llRightA; objectName: "IslandTall"; x: 470; y: 60; JourneyFlora { kind: 0; x: 40; y: -20 } JourneyFlora { kind: 1; x: 120; y: 0 } }
    JourneyIslandItem { id: llRightB; x: 520; y: 170; width: 180; height: 126; JourneyFlora { kind: 2; x: 60; y: -10 } }
    JourneyIslandItem { id: lrA; x: 30; y: -60; width: 170; height: 120; JourneyFlora { kind: 1; x: 56; y: -4 } }
    JourneyIslandItem { id: lrB; objectName: "IslandTall"; x: 520; y: 190; width: 190; height: 133; JourneyFlora { kind: 0; x: 60; y: -20 } }
    JourneyIslandItem { id: rrA; objectName: "IslandTall"; x: 60; y: 70; JourneyFlora { kind: 0; x: 70; y: -20 } JourneyFlora { kind: 2; x: 140; y: 0 } }
    JourneyIslandItem { id: rrB; x: 100; y: 180; width: 170; height: 120; JourneyFlora { kind: 1; x: 56; y: -4 } }
    JourneyIslandItem { id: rlA; x: 560; y: -50; width: 170; height: 120; JourneyFlora { kind: 1; x: 56; y: -4 } }
    JourneyIslandItem { id: rlB; objectName: "IslandTall"; x: 40; y: 190; width: 190; height: 133; JourneyFlora { kind: 0; x: 60; y: -20 } }
    JourneyIslandItem { id: lfA; objectName: "IslandTall"; x: 500; y: 90; JourneyFlora { kind: 0; x: 40; y: -20 } JourneyFlora { kind: 2; x: 120; y: 0 } }
    JourneyIslandItem { id: rfA; objectName: "IslandTall"; x: 30; y: 90; JourneyFlora { kind: 0; x: 90; y: -20 } JourneyFlora { kind: 1; x: 20; y: 0 } }
    JourneyIslandItem { id: flA; x: 540; y: 160; width: 180; height: 126; JourneyFlora { kind: 1; x: 60; y: -4 } }
    JourneyIslandItem { id: frA; x: 30; y: 160; width: 180; height: 126; JourneyFlora { kind: 1; x: 60; y: -4 } }
    JourneyIslandItem { id: finalBase; x: root.middleX - 190; y: 190; width: 380; height: 266; JourneyFlora { kind: 0; x: 30; y: 10 } JourneyFlora { kind: 2; x: 280; y: 20 } }
    JourneyIslandItem { id: startLeft; x: root.leftX - 150; y: 150; width: 300; height: 210; JourneyFlora { kind: 0; x: 20; y: 10 } JourneyFlora { kind: 1; x: 210; y: 20 } }
    JourneyIslandItem { id: startRight; x: root.rightX - 150; y: 150; width: 300; height: 210; JourneyFlora { kind: 0; x: 210; y: 10 } JourneyFlora { kind: 1; x: 30; y: 20 } }

    // The nodes, on top.
    JourneyNodeItem {
        id: left

        objectName: "leftNode"
        x: root.leftX - width / 2
        y: root.nodeY - 158
        skyGardenThemeSprite: "journeys/node-skygarden"
        birthdayThemeSprite: "journeys/node-birthday"
        cityNightThemeSprite: "journeys/node-citynight"
        countryRoadsThemeSprite: "journeys/node-countryroads"
        christmasThemeSprite: "journeys/node-christmas"
        valentinesThemeSprite: "journeys/node-valentines"
        easterThemeSprite: "journeys/node-easter"
        tuttiFruttiThemeSprite: "journeys/node-tuttifrutti"
        cafeDreamsThemeSprite: "journeys/node-cafedreams"
        summerThemeSprite: "journeys/node-summer"
        oceanThemeSprite: "journeys/node-ocean"
    }

    JourneyNodeItem {
        id: right

        objectName: "rightNode"
        x: root.rightX - width / 2
        y: root.nodeY - 158
        skyGardenThemeSprite: "journeys/node-skygarden"
        birthdayThemeSprite: "journeys/node-birthday"
        cityNightThemeSprite: "journeys/node-citynight"
        countryRoadsThemeSprite: "journeys/node-countryroads"
        christmasThemeSprite: "journeys/node-christmas"
        valentinesThemeSprite: "journeys/node-valentines"
        easterThemeSprite: "journeys/node-easter"
        tuttiFruttiThemeSprite: "journeys/node-tuttifrutti"
        cafeDreamsThemeSprite: "journeys/node-cafedreams"
        summerThemeSprite: "journeys/node-summer"
        oceanThemeSprite: "journeys/node-ocean"
    }

    JourneyNodeItem {
        id: finalOne

        objectName: "finalNode"
        isFinal: true
        x: root.middleX - width / 2
        y: root.nodeY - 158
        skyGardenThemeSprite: "journeys/node-skygarden"
        birthdayThemeSprite: "journeys/node-birthday"
        cityNightThemeSprite: "journeys/node-citynight"
        countryRoadsThemeSprite: "journeys/node-countryroads"
        christmasThemeSprite: "journeys/node-christmas"
        valentinesThemeSprite: "journeys/node-valentines"
        easterThemeSprite: "journeys/node-easter"
        tuttiFruttiThemeSprite: "journeys/node-tuttifrutti"
        cafeDreamsThemeSprite: "journeys/node-cafedreams"
        summerThemeSprite: "journeys/node-summer"
        oceanThemeSprite: "journeys/node-ocean"
    }
}
