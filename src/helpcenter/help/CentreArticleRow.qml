import QtQuick
import Lettaro

// An article's title: a tap unfolds its body and the rating below it.
ArticleToggleElement {
    id: root

    textField: label
    background: card
    actionIcon: sign
    implicitWidth: 600
    implicitHeight: Math.max(Theme.rowHeight + 8, label.implicitHeight + 44)

    Rectangle {
        id: card

        color: "transparent"
        anchors.fill: parent
        radius: Theme.radius
    }

    Label {
        id: label

        anchors.left: parent.left
        anchors.right: sign.left
        anchors.leftMargin: 32
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
    }

    Label {
        id: sign

        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.title
    }

    PointerArea {
        anchors.fill: parent
        onTapped: root.Click()
    }
}
