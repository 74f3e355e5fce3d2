<?xml version="1.0" encoding="UTF-8"?>
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="urn:gugik:specyfikacje:gmlas:ewidencjaGruntowBudynkow:2.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="PL.PZGiK.179.EGiB">
  <gml:featureMember>
    <egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.179.EGiB_706074de-a102-4b16-b0b9-6e3c41d7b098_2023-04-27T14-58-22">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>706074de-a102-4b16-b0b9-6e3c41d7b098</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.179.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2023-04-27T14:58:22</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:idJednostkiRejestrowej>146501_1.0012.G.12</egb:idJednostkiRejestrowej>
    </egb:EGB_JednostkaRejestrowaGruntow>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.179.EGiB_0b1c5e8a-93f2-4d6e-8a17-5c2f9e4d1a3b_2023-05-02T09-10-11">
      <egb:idDzialki>146501_1.0012.45/2</egb:idDzialki>
      <egb:JRG2 xlink:href="PL.PZGiK.179.EGiB_706074de-a102-4b16-b0b9-6e3c41d7b098_2023-04-27T14-58-22"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.179.EGiB_10_2023-05-03T08-00-00">
      <egb:idBudynku>146501_1.0012.BUD.10</egb:idBudynku>
      <egb:dzialkaZabudowana xlink:href="#PL.PZGiK.179.EGiB_0b1c5e8a-93f2-4d6e-8a17-5c2f9e4d1a3b_2023-05-02T09-10-11"/>
      <egb:adresBudynku xlink:href="PL.PZGiK.179.EGiB_1_2023-05-03T08-00-00"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.179.EGiB_1_2023-05-03T08-00-00">
      <egb:nazwaMiejscowosci>Swidnica</egb:nazwaMiejscowosci>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
</gml:FeatureCollection>
