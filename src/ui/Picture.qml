import QtQuick
import Lettaro

// An emoji ("🦊") or one of our drawings ("chests/gold"), fitted into its box.
Image {
    property string name

    source: name ? Engine.picture(name) : ""
    sourceSize: Qt.size(Math.max(1, Math.ceil(width * 1.5)), Math.max(1, Math.ceil(height * 1.5)))
    fillMode: Image.PreserveAspectFit
    asynchronous: false
    cache: false // the engine keeps the recent ones
    smooth: true
    mipmap: true
}
