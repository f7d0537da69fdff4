import QtQuick
import Lettaro

// Text in the game's face. With `textKey` it shows that entry of the text table, markup and all; with `text`, plain
// text exactly as given, which is how anything from other players or the server must be shown.
Text {
    property string textKey
    property var args: []

    text: textKey ? Engine.text(textKey, args, Engine.language) : ""
    textFormat: textKey ? Text.StyledText : Text.PlainText
    color: Theme.ink
    font.family: Theme.font
    font.weight: Font.Bold
    font.pixelSize: Theme.text
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
