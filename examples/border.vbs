' Creates a border, changes it and clones it, all through late binding.
Option Explicit

Const kvLineStyleDouble = 2

Dim border, copy
Set border = CreateObject("KorvelReports.RuntimeBorder")
border.LeftLineStyle = kvLineStyleDouble
border.HasDropShadow = True

Set copy = border.Clone()
WScript.Echo copy.ClassName & ": left line style " & copy.LeftLineStyle & ", shadow " & CStr(copy.HasDropShadow)
WScript.Echo "The clone equals the border: " & CStr(copy.Equals(border))

copy.HasDropShadow = False
WScript.Echo "Without its shadow it still does: " & CStr(copy.Equals(border))
