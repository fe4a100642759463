' Builds a page, walks it and clones it, as a host's script would.
Option Explicit

Function Make(className)
    Set Make = CreateObject("KorvelReports." & className)
End Function

Function NewReportObject(className, name)
    Dim made
    Set made = Make(className)
    made.ReportObjectName = name
    Set NewReportObject = made
End Function

Function NewSection(name)
    Dim made
    Set made = Make("SectionInstance")
    made.SectionName = name
    made.ReportObjectInstances.Add NewReportObject("TextObjectInstance", name & "Text")
    Set NewSection = made
End Function

Dim page, section, item, bookmark, copy, shallow, field
Set page = Make("PageObjectInstance")
page.SectionInstances.Add NewSection("Details")
page.SectionInstances.Insert 0, NewSection("Header")
page.SectionInstances(1).ReportObjectInstances.Add NewReportObject("CrossTabObjectInstance", "Sales")
page.LineObjectInstances.Add Make("LineObjectInstance")
Set page.LineObjectInstances.Item(0) = Make("LineObjectInstance")
page.LineObjectInstances(0).EndX = 1440
page.BoxObjectInstances.Add Make("BoxObjectInstance")
page.BoxObjectInstances(0).TopClosed = True
Set page.DrillDownContext = Make("GroupTreeNodeID")
page.DrillDownContext.GroupLevel = 2
Set page.SubreportContext = Make("SubreportContext")
page.SubreportContext.SubreportName = "Orders"

Set bookmark = Make("ReportPartBookmark")
Set bookmark.ReportPartID = Make("ReportPartID")
bookmark.ReportPartID.Name = "Totals"
Set item = page.SectionInstances.Item(1).ReportObjectInstances.Item(1)
Set item.ReportPartBookmark = bookmark
item.HasBookmark = True
WScript.Echo "Bookmarked: " & CStr(item.HasReportPartBookmark())

Set copy = page.Clone()
For Each section In copy.SectionInstances
    WScript.Echo section.SectionName
    For Each item In section.ReportObjectInstances
        WScript.Echo "  " & item.ReportObjectName & " " & item.ClassName
    Next
Next
For Each item In copy.LineObjectInstances
    WScript.Echo "Line to " & item.EndX
Next
For Each item In copy.BoxObjectInstances
    WScript.Echo "Box closed at the top: " & CStr(item.TopClosed)
Next
WScript.Echo "Subreport: " & copy.SubreportContext.SubreportName
WScript.Echo "Drill-down level of the clone: " & copy.DrillDownContext.GroupLevel
WScript.Echo "Equal: " & CStr(copy.Equals(page))

bookmark.ReportPartID.Name = "Renamed"
WScript.Echo "The clone's part: " & copy.SectionInstances(1).ReportObjectInstances(1).ReportPartBookmark.ReportPartID.Name
WScript.Echo "Still equal: " & CStr(copy.Equals(page))

Set shallow = page.Clone(False)
shallow.BoxObjectInstances(0).FillColor = 255
WScript.Echo "Fill of the page's box: " & page.BoxObjectInstances(0).FillColor & ", of the deep clone's: " & _
    copy.BoxObjectInstances(0).FillColor

Set field = NewReportObject("FieldObjectInstance", "Total")
field.FieldStrings.Add "1,024"
field.FieldStrings.Add "units"
Set copy = field.Clone()
WScript.Echo "Field strings: " & copy.FieldStrings.Count & ", the second " & copy.FieldStrings(1)
For Each item In copy.FieldStrings
    WScript.Echo "  " & item
Next

On Error Resume Next
Set section = page.SectionInstances(2)
WScript.Echo "Past the end fails: " & CStr(Err.Number <> 0)
