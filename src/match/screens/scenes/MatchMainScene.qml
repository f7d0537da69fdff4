import QtQuick
import Lettaro

// The match scene, bottom up: the ground, the score cards, the tiles, the frame with the players and the buttons,
// the top layer with the menu and the overlays, and the chat; the controller runs them all.
Item {
    id: scene

    anchors.fill: parent

    // The match's column, top down: the players, the card with its header and the strip under it, the rack and
    // the tray, and the buttons. What the window's height leaves over, more on a tall window or beside a card of
    // few rows, is shared between the gaps, so that none of them is an empty band.
    readonly property real playersBottom: 150
    readonly property real leftOver: Math.max(0, main.buttonsY - playersBottom - card.blockHeight - tiles.blockHeight)
    // The strip under the card is often empty and then reads as part of the gap under it; the shares make the
    // three gaps that a player sees about even.
    readonly property real gapUnderCard: Math.max(0, (leftOver + 58 * card.k - 20) / 3 - 58 * card.k)
    readonly property real gapOverCard: (leftOver - gapUnderCard) * 0.48

    Area { tag: "areaFullScreen" }

    Ground {
        id: ground

        anchors.fill: parent
    }

    // The mode's backdrop over the ground: the event's own picture, or in a standard match the chapter's picture,
    // blurred. The controller chooses it. The blurred chapter picture is its emblem in the middle of a clear field,
    // which drawn whole is a smudge behind the tray: it is taken down to one pixel, which averages its colours, and
    // stretched over the screen as an even wash of the chapter's colour.
    Image {
        id: backdrop

        objectName: "MatchBackdrop"
        property string name
        property url blurred
        readonly property bool isBlurred: blurred.toString() !== ""

        anchors.fill: parent
        cache: false
        source: isBlurred ? blurred : (name ? Engine.picture(name) : "")
        sourceSize: isBlurred ? Qt.size(1, 1) : Qt.size(width, height)
        fillMode: isBlurred ? Image.Stretch : Image.PreserveAspectCrop
        smooth: true
        opacity: isBlurred ? 0.18 : 1
    }

    ScoreCardLayer {
        id: card

        anchors.fill: parent
        z: tooltipShown ? 1 : 0
        opponentName: main.opponentNameText
        cardY: scene.playersBottom + scene.gapOverCard + 52 * k
        room: main.buttonsY - scene.playersBottom - tiles.blockHeight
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
        blockTop: card.contentBottom + scene.gapUnderCard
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
