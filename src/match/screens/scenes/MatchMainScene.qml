import QtQuick
import Lettaro

// The match scene, bottom up: the ground, the score cards, the tiles, the frame with the players and the buttons,
// and the top layer with the menu and the overlays; the controller runs them all.
Item {
    id: scene

    anchors.fill: parent

    Area { tag: "areaFullScreen" }

    Ground {
        id: ground

        anchors.fill: parent
    }

    // Soft rings of light on the ground.
    Rectangle {
        x: -240
        y: -200
        width: 640
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.05)
    }

    Rectangle {
        x: scene.width - 300
        y: scene.height * 0.55
        width: 560
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.04)
    }

    ScoreCardLayer {
        id: card

        anchors.fill: parent
    }

    MainLayer {
        id: main

        anchors.fill: parent
        backButton: top.backButtonItem
        menuButton: top.menuButtonItem
    }

    TileLayer {
        id: tiles

        anchors.fill: parent
    }

    TopLayer {
        id: top

        anchors.fill: parent
    }

    ChatLayer {
        anchors.fill: parent
    }

    MatchSceneController {
        id: controller

    }
}
