<?xml version="1.0" encoding="UTF-8"?>
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="PL.PZGiK.1465.EGIB">
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_1_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:idDzialki>146501_1.0012.45/2</egb:idDzialki>
      <egb:numerKW>KR1P/00012345/6</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.1234</egb:poleEwidencyjne>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_2_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:idBudynku>146501_1.0012.BUD.2</egb:idBudynku>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:dzialkaZabudowana xlink:href="PL.PZGiK.1465.EGIB_1_2016-03-02T13-22-45"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_3_2016-03-04T13-22-45">
      <egb:nazwaMiejscowosci>Świdnica</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Łąkowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>12</egb:numerPorzadkowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
</gml:FeatureCollection>
