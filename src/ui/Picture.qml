import QtQuick
import Lettaro

// An emoji ("🦊") or one of our drawings ("chests/gold"), fitted into its box. A worker draws it from the moment its
// name and size are known until it loads, which in a template made ahead comes a frame or more later.
Image {
    property string name
    readonly property var foreseen: name ? Engine.foreseePicture(name, sourceSize) : undefined

    source: name ? Engine.picture(name) : ""
    sourceSize: Qt.size(Math.max(1, Math.ceil(width * 1.5)), Math.max(1, Math.ceil(height * 1.5)))
    fillMode: Image.PreserveAspectFit
    asynchronous: false
    cache: false // the engine keeps the recent ones
    smooth: true
    mipmap: true
}
