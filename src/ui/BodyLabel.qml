import QtQuick
import Lettaro

// Running text that wraps.
Label {
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    font.weight: Font.DemiBold
    lineHeight: 1.1
}
