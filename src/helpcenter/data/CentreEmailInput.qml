import QtQuick
import Lettaro

// An e-mail address to type on the data screen.
InputTextElement {
    id: root

    signal edited

    inputField: field
    implicitWidth: 600
    implicitHeight: field.height

    InputField {
        id: field

        objectName: root.objectName + "Field"
        width: parent.width
        maximumLength: 120
        onTextChanged: root.edited()
    }
}
