import QtQuick
import QtQuick.Layouts
import Lettaro

// One tab of the home tab bar, with its count badge.
Tabs {
    id: tab

    property string iconName
    property string labelKey
    property int badgeView: 0
    /// The tile of the player's design in place of the icon.
    property bool showsEquippedTile: false
    /// The guidance's tag for the tab, when it has one.
    property string areaTag
    readonly property alias equippedTile: equipped
    readonly property color restColor: "#00221B66"
    readonly property color restText: Theme.onDarkSoft

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: implicitWidth
    implicitWidth: 200
    layoutElement: tab
    image: face
    text: label
    icon: iconHolder
    alert: badge
    defaultColor: restColor
    highlightColor: "#3B2F9E"
    textDefaultColor: restText
    textHighlightColor: Theme.onDark
    tweenPosition: Qt.point(iconHolder.x, 22)
    tweenScale: 1.18
    alertTweenPosition: Qt.point(badge.x, 18)
    alertTweenScale: 1.1

    Rectangle {
        id: face

        anchors.fill: parent
        color: tab.restColor

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.5
            height: 6
            radius: 3
            color: Theme.gold
            opacity: label.color === Theme.onDark ? 1 : 0
        }
    }

    Item {
        id: iconHolder

        x: (tab.width - width) / 2
        y: 34
        width: 60
        height: 60

        Picture {
            id: picture

            anchors.fill: parent
            visible: !tab.showsEquippedTile
        }

        EquippedTile {
            id: equipped

            anchors.centerIn: parent
            width: 52
            height: 58
            visible: tab.showsEquippedTile
        }
    }

    Label {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        textKey: tab.labelKey
        color: tab.restText
        font.pixelSize: Theme.textSmall
    }

    CountBadge {
        id: badge

        view: tab.badgeView
        x: tab.width / 2 + 14
        y: 26
        width: 40
        height: 40
        badgeImage: dot
        badgeText: count

        Rectangle {
            id: dot

            anchors.fill: parent
            radius: width / 2
            color: Theme.danger
            border.width: 3
            border.color: Theme.onDark
            visible: false

            Label {
                id: count

                anchors.centerIn: parent
                color: Theme.onDark
                font.pixelSize: 22
            }
        }
    }

    PointerArea {
        anchors.fill: parent
        onTapped: tab.parent.parent.TabClicked(tab)
    }

    Loader {
        active: tab.areaTag !== ""
        anchors.fill: parent
        sourceComponent: Area { tag: tab.areaTag }
    }

    Component.onCompleted: picture.name = tab.iconName
}
