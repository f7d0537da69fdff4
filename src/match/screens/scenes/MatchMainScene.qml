import QtQuick
import Lettaro

// The match scene, bottom up: the ground, the score cards, the tiles, the frame with the players and the buttons,
// the top layer with the menu and the overlays, and the chat; the controller runs them all.
Item {
    id: scene

    anchors.fill: parent

    Area { tag: "areaFullScreen" }

    Ground {
        id: ground

        anchors.fill: parent
    }

    // The mode's backdrop over the ground: the event's own picture, or in a standard match the chapter's picture,
    // blurred and faint. The controller chooses it. A blurred chapter picture is a small square, stretched here to
    // the whole screen: only a whisper of it keeps it a wash of colour rather than a smudge behind the tray.
    Image {
        id: backdrop

        property string name
        property url blurred
        readonly property bool isBlurred: blurred.toString() !== ""

        anchors.fill: parent
        cache: false
        source: isBlurred ? blurred : (name ? Engine.picture(name) : "")
        sourceSize: isBlurred ? undefined : Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        smooth: true
        opacity: isBlurred ? 0.1 : 1
    }

    ScoreCardLayer {
        id: card

        anchors.fill: parent
        z: tooltipShown ? 1 : 0
        opponentName: main.opponentNameText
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

    // The chat's button and bubbles stay over the round intro and the banners, and so take their taps; the open
    // menu lifts the top layer over them.
    TopLayer {
        id: top

        anchors.fill: parent
        z: menuOpen ? 1 : 0
        clearTop: card.contentBottom
        clearBottom: main.buttonsY
    }

    ChatLayer {
        anchors.fill: parent
    }

    MatchSceneController {
        id: controller

        backgroundImages: [backdrop]
        scoreBackgroundImages: [card.scoreBackground]
        rackBackgroundImage: tiles.rackBackground
    }
}
