import QtQuick
import Lettaro

// The search field of the help centre, with its button.
SearchElement {
    id: root

    inputField: field
    placeholder: hint
    inputBackground: fieldFace
    searchButton: go
    searchButtonBackground: goFace
    searchButtonIcon: goIcon
    background: band
    implicitWidth: 600
    implicitHeight: 136

    Rectangle {
        id: band

        anchors.fill: parent
    }

    Rectangle {
        id: fieldFace

        anchors.left: parent.left
        anchors.right: go.left
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 92
        radius: height / 2

        Label {
            id: hint

            visible: field.text === "" && !field.inputMethodComposing
            anchors.fill: parent
            anchors.leftMargin: 36
            font.weight: Font.DemiBold
        }

        TextInput {
            id: field

            property Item input: field

            objectName: "HelpSearchInput"
            anchors.fill: parent
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.font
            font.weight: Font.Bold
            clip: true
            maximumLength: 80
            onTextEdited: root.TextEdited()
            onAccepted: root.EditingEnded()
        }

        PointerArea {
            objectName: "HelpSearch"
            anchors.fill: parent
            onTapped: field.forceActiveFocus()
        }
    }

    ButtonElement {
        id: go

        objectName: "HelpSearchGo"
        autoApplyTheme: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        scale: goArea.pressed ? 0.92 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
        }

        Rectangle {
            id: goFace

            anchors.fill: parent
            radius: width / 2
        }

        // A magnifying glass.
        Item {
            id: goIcon

            property color color: "white"

            anchors.fill: parent

            Rectangle {
                x: 24
                y: 22
                width: 36
                height: 36
                radius: 18
                color: "transparent"
                border.width: 7
                border.color: goIcon.color
            }

            Rectangle {
                x: 54
                y: 54
                width: 22
                height: 8
                radius: 4
                rotation: 45
                transformOrigin: Item.Left
                color: goIcon.color
            }
        }

        PointerArea {
            id: goArea

            anchors.fill: parent
            onTapped: {
                Engine.playSound("ButtonClick")
                // Nothing to look for yet: the field takes the keyboard, for the player to type first.
                if (field.text === "")
                    field.forceActiveFocus()
                go.Click()
            }
        }
    }
}
