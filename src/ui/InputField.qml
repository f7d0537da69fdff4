import QtQuick
import Lettaro

// One line of text to type, with a hint while it is empty. A short field counts what it holds against what it
// takes, so that a text at its end is seen to stop there.
Rectangle {
    id: field

    property string placeholderKey
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias echoMode: input.echoMode
    property alias validator: input.validator
    property alias input: input

    signal accepted

    implicitWidth: 560
    implicitHeight: 96
    radius: Theme.radius
    color: Theme.onDark
    border.width: input.activeFocus ? 4 : 3
    border.color: input.activeFocus ? Theme.violet : Theme.panelLip

    Label {
        visible: input.text === "" && !input.inputMethodComposing
        anchors.fill: parent
        anchors.leftMargin: 32
        textKey: field.placeholderKey
        color: Theme.inkSoft
        font.weight: Font.DemiBold
        opacity: 0.7
    }

    Label {
        id: count

        objectName: "inputCount"
        visible: input.maximumLength < 100 && input.text !== ""
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        text: input.length + "/" + input.maximumLength
        color: input.length >= input.maximumLength ? Theme.danger : Theme.inkSoft
        font.pixelSize: Theme.textSmall - 2
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: count.visible ? count.width + 40 : 32
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: Theme.text
        selectByMouse: true
        clip: true
        onAccepted: field.accepted()
    }

    PointerArea {
        objectName: field.objectName
        anchors.fill: parent
        onTapped: input.forceActiveFocus()
    }
}
