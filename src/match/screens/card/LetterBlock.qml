import QtQuick
import Lettaro

// One square of a score-card row: a soft lilac well, or a coloured bonus square with its label; a previewed
// letter sits on it as a light tile, a hint letter as a faint one.
MatchLetterBlock {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    sectionBackground: well
    letterText: letter
    valueText: value
    bonusText: label
    hintEffect: sparkle
    width: 64 * k
    height: 64 * k

    defaultSprite: Theme.sunk
    dlSprite: Theme.doubleLetter
    tlSprite: Theme.tripleLetter
    dwSprite: Theme.doubleWord
    twSprite: Theme.tripleWord

    readonly property bool holdsLetter: letter.text !== ""
    // The square's colour, by its kind: the board's tooltip draws its small card from it.
    readonly property alias squareColor: well.color

    Rectangle {
        id: well

        property string kind: "NB"

        anchors.fill: parent
        radius: Theme.radiusSmall * k
        color: Theme.sunk
    }

    // A previewed or hinted letter lies on a light face; on a bonus square the square's colour rims it.
    Rectangle {
        visible: root.holdsLetter
        anchors.fill: parent
        anchors.margins: root.bonus === 0 ? 0 : 4 * k
        radius: (Theme.radiusSmall - (root.bonus === 0 ? 0 : 3)) * k
        color: root.bonus === 0 ? Theme.tile : Qt.tint(Theme.tile, Qt.rgba(well.color.r, well.color.g, well.color.b, 0.3))
    }

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.onDark
        font.pixelSize: 20 * k
    }

    Label {
        id: letter

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2 * k
        color: Theme.tileInk
        font.pixelSize: 34 * k
    }

    Label {
        id: value

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 6 * k
        anchors.bottomMargin: 1 * k
        color: Theme.tileInk
        font.pixelSize: 15 * k
    }

    Rectangle {
        id: sparkle

        anchors.centerIn: parent
        width: parent.width
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 6 * k
        border.color: Theme.gold
        opacity: 0
        visible: false
        onVisibleChanged: if (visible) burst.restart()

        ParallelAnimation {
            id: burst

            NumberAnimation { target: sparkle; property: "scale"; from: 0.6; to: 1.5; duration: 520; easing.type: Easing.OutQuad }
            NumberAnimation { target: sparkle; property: "opacity"; from: 1; to: 0; duration: 520; easing.type: Easing.InQuad }
        }
    }
}
