<?xml version="1.0" encoding="UTF-8"?>
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" gml:id="PL.PZGiK.1465.EGIB">
  <gml:boundedBy>
    <gml:Envelope srsName="urn:ogc:def:crs:EPSG::2180">
      <gml:lowerCorner>240000.00 560000.00</gml:lowerCorner>
      <gml:upperCorner>440000.00 760000.00</gml:upperCorner>
    </gml:Envelope>
  </gml:boundedBy>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_1_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P1" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>284737.80 681847.54</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.008.1</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_2_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0013.BUD.2</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G2" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>350173.67 563772.18 349760.18 563785.15 349990.55 563812.13 349880.87 563937.17</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>1</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:2"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_3_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>3</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.008.4/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G3" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>382222.81 622812.16 382003.64 622845.56 381946.09 622601.48 381739.49 622644.16 381912.69 623084.81 381850.12 622604.65 381970.10 622831.70 381853.75 623072.62 382178.70 623013.75 381777.35 622674.86 382003.15 622729.77 381915.49 622733.88 381822.02 622861.99 382141.10 622887.30 381965.08 622698.85 382014.92 622785.37 381858.12 623043.96 382155.59 622646.89 381922.15 622914.87 381910.97 622786.46 381798.22 622791.80</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010003/3</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9524</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.7381</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:3"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_4_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>4</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>40</egb:numerPorzadkowy>
      <egb:kodPocztowy>12-303</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_5_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>5</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Nowy Sącz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Grzybowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>89</egb:numerPorzadkowy>
      <egb:kodPocztowy>31-936</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_6_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>6</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Świdnica</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>106</egb:numerPorzadkowy>
      <egb:kodPocztowy>83-868</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_7_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>7</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0022.BUD.7</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G7" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>331679.05 572569.57 331751.17 572734.83 331558.75 572705.23 331699.06 572901.15 331365.94 572915.66 331501.58 572558.65 331624.35 573003.65 331391.36 572986.44 331482.74 572611.44 331380.47 572746.14</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>1</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:4"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_8_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>8</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P8" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>364737.81 657100.41</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0014.8</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_9_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>9</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>33</egb:numerPorzadkowy>
      <egb:kodPocztowy>63-374</egb:kodPocztowy>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_10_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>10</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P10" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>312014.33 709079.14</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0023.10</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_11_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>11</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0029.BUD.11</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G11" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>266688.52 739501.74 266900.98 739484.98 266781.35 739847.10 266913.62 739530.28 266848.14 739447.01 266994.73 739552.26 266791.71 739741.36 266793.98 739466.59</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:8"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_12_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>12</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0025.13/8</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G12" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>401118.58 623664.11 401165.12 623481.13 401335.57 623684.73 401314.73 623670.98 401354.20 623794.10 401163.67 623690.68 401199.95 623465.84 401189.97 623831.37 401416.12 623530.22 401006.78 623734.04 401295.72 623642.05 401254.12 623753.23 401043.24 623454.84 401369.27 623583.17 401113.12 623362.42 401159.69 623752.52 401223.10 623410.20 401214.97 623817.45 400961.32 623560.20 401203.56 623625.33 401390.17 623724.69 401199.66 623710.10 401109.32 623517.15 401274.44 623581.13 401334.80 623456.95 401427.07 623612.23 401160.64 623469.68 400946.19 623746.05 401000.92 623833.76 401273.86 623758.69 401110.42 623569.42 401231.54 623732.85 401255.06 623588.33 401237.30 623773.12 401201.26 623370.59 401268.64 623488.49 401272.37 623826.06 401163.46 623602.96 401437.12 623504.64 401416.65 623767.89 401396.79 623585.88 401168.21 623821.83 401051.35 623507.81 401193.49 623422.15 401315.84 623616.31</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010012/8</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.2604</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.8311</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:5"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_13_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>13</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Grzybowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>46</egb:numerPorzadkowy>
      <egb:kodPocztowy>32-534</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_14_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>14</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0039.BUD.14</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G14" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>369540.23 718558.54 369351.62 718812.77 369468.31 718720.21 369610.71 718699.15 369524.78 718497.26 369642.46 718738.37 369350.59 718490.78 369317.55 718623.93 369701.54 718884.36 369360.20 718543.93 369333.76 718464.62 369553.19 718586.10 369683.77 718406.65 369458.63 718889.01 369238.25 718760.06 369564.08 718735.34</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>1</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:11"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_15_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>15</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0035.16/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G15" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>294989.15 620365.74 295209.47 620331.18 295114.37 619928.51 295180.37 619942.08 294883.02 620389.02 295244.99 620084.93 294884.94 620184.19 295250.29 620067.06 294867.51 619935.15 294933.01 620058.96</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010015/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9531</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Bz</egb:OFU>
          <egb:powierzchnia>0.3140</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:8"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_16_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>16</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0028.BUD.16</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G16" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>342465.04 700774.27 342187.55 700777.56 342188.72 700849.30 342531.85 700885.54 342293.18 700644.27 342190.14 700692.28</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:13"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_17_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>17</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Kraków</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>31</egb:numerPorzadkowy>
      <egb:kodPocztowy>85-149</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_18_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>18</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P18" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>351210.07 583290.05</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0015.18</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_19_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>19</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>108</egb:numerPorzadkowy>
      <egb:kodPocztowy>39-187</egb:kodPocztowy>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_20_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>20</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P20" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>263539.59 670853.97</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0038.20</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_21_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>21</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Żywiec</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Grzybowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>68</egb:numerPorzadkowy>
      <egb:kodPocztowy>85-891</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_22_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>22</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0039.BUD.22</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G22" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>318214.46 693698.17 318373.71 693350.51 318252.91 693259.87 318338.65 693462.88 318519.45 693476.43 318300.50 693695.40 318324.58 693370.61 318533.47 693393.39 318529.12 693677.70 318547.12 693529.29 318564.21 693394.63</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:19"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_23_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>23</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.003.BUD.23</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G23" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>273751.11 707731.78 273762.41 707552.78 273566.13 707814.05 273395.93 707840.25</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:20"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_24_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>24</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0036.25/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G24" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>261942.91 639827.45 262105.19 639547.09 262007.36 639727.70 261930.39 639497.16 261890.37 639618.99 261850.38 639867.86 261822.25 639597.61 261802.71 639590.46 261725.82 639706.05 261801.26 639875.95 261924.56 639664.83 261876.60 639854.48 262116.51 639722.82 261749.60 639530.53 261805.73 639803.34 262112.30 639742.67</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010024/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4008</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>R</egb:OFU>
          <egb:powierzchnia>0.7571</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:17"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_25_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>25</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0017.26/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G25" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>396385.88 712197.44 396710.12 712138.74 396578.83 712073.86 396534.34 711973.23 396360.41 712169.90 396743.10 712227.41 396565.46 711960.69 396407.91 712190.75 396743.35 711946.75</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010025/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.1836</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.4235</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:18"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_26_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>26</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0020.BUD.26</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G26" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>426900.81 636063.22 426743.69 635945.79 426891.01 635819.84 426825.18 635797.69 426649.17 636093.14 426745.07 635915.61 426912.36 636129.50 426631.25 636032.01 426617.40 636182.75</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:23"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_27_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>27</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G27" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>270067.33 744382.25 270142.56 744659.38 269815.37 744479.17 270061.81 744582.94 269970.17 744294.04 269954.65 744311.04 269692.04 744662.74 270128.65 744511.57 269803.41 744436.62 269723.74 744525.31 269717.07 744507.09 269838.53 744693.98 270010.85 744673.27 270123.15 744624.32 269740.52 744305.75 270024.40 744546.89 270010.98 744714.40 269815.59 744446.34 269847.25 744561.67 270087.40 744271.83 269962.95 744540.98 269828.28 744336.68 269716.60 744273.79 269689.06 744536.59 269815.33 744365.99 270136.87 744263.25 269711.77 744347.99 269994.78 744525.71 270053.09 744387.73 269770.95 744403.61 270053.24 744414.33 269759.66 744496.22 269864.08 744330.43 269741.86 744623.59 270019.01 744411.50 270093.05 744666.16 269775.19 744509.02 270132.14 744297.85 270121.07 744565.86 269838.33 744465.45 270009.91 744345.51 269735.26 744350.71 270107.09 744644.59 269855.61 744477.28 269914.34 744659.53 270141.38 744373.62 269983.45 744596.27 269878.78 744382.72 270022.23 744266.16 270009.90 744536.29 269981.03 744304.35 270001.50 744592.73 269776.69 744634.08 269684.25 744543.00 270060.62 744403.87 269993.15 744516.60 269985.21 744429.62 269873.95 744664.90 270014.99 744410.31 269945.81 744650.55 269785.88 744325.34 269670.74 744694.75 269667.30 744348.14 269814.03 744638.62 269734.29 744396.37 269772.13 744409.21 270050.03 744440.27 270055.10 744303.18 269912.91 744292.42 269681.88 744233.16 269665.96 744569.91 270071.49 744585.90 269664.26 744575.11 269993.79 744410.04 269778.91 744496.77 269897.66 744337.75 269877.39 744523.06 269862.03 744390.87 269963.73 744518.92 270030.49 744342.19 269978.51 744227.99 270142.15 744228.48 270052.67 744657.80 269937.33 744278.43 269782.00 744551.88 269996.70 744508.28 269705.06 744572.59 269729.21 744309.96 269940.89 744539.16 269869.26 744722.71 269700.77 744366.03 270060.58 744379.24 269673.32 744339.54 270135.68 744658.75 269967.98 744542.52 269922.55 744352.84 269885.66 744584.68 269834.42 744506.82 270101.24 744427.62 269948.61 744496.03 269697.11 744349.85 269997.71 744523.41 270000.90 744303.58 269769.80 744714.19</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_28_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>28</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0040.29/3</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G28" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>291391.44 745941.81 291116.60 745807.23 291041.53 746002.22 291226.65 745838.69 291305.57 745801.42 291416.92 745971.22 291300.04 745908.37 291238.00 745899.33 291103.77 745670.46 291452.64 745977.55 291026.18 745895.78 291401.43 745955.08 291417.08 745890.36 291035.95 745915.22 291220.32 745768.52 291012.70 745780.76 291183.32 745916.74 291366.99 746009.55 291449.97 745906.37 291272.47 745864.48 291158.83 745983.30 291216.27 746008.82 291439.88 745800.61 290997.03 745689.14 291232.83 746082.11 291388.80 745952.89 291202.69 745866.69 291165.16 745877.09 290985.84 745884.66 290982.69 745849.96 291225.82 745613.46 291431.41 745675.57 291345.53 745688.60</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010028/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.7730</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ł</egb:OFU>
          <egb:powierzchnia>0.8439</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:21"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_29_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>29</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P29" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>257613.47 707780.28</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0026.29</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_30_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>30</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P30" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>437995.62 629172.67</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.008.30</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_31_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>31</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.006.32/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G31" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>379023.28 739768.93 378906.98 739730.18 378978.08 739529.36 378763.66 739581.82 378669.85 739587.39 379088.31 739549.99 378636.10 739547.26 378799.42 739308.59 378892.67 739461.69 378933.36 739628.51 378676.31 739522.70 378753.69 739778.20 378723.43 739471.67 379043.65 739306.60 378883.22 739287.84 378801.49 739670.28 378635.43 739649.83 378852.59 739651.54 378622.73 739771.45 378918.02 739438.32 378953.24 739326.67 379080.33 739321.34 378665.23 739606.80 378705.00 739390.07 378952.79 739435.11 378983.10 739302.72 378667.03 739411.26 378622.07 739479.83 379009.55 739748.96 378677.64 739751.57 378865.50 739627.89 378715.97 739734.44 378830.81 739607.73 378801.48 739496.25 378836.76 739290.17 378754.84 739360.20 378693.58 739698.59 378723.47 739712.53 378949.78 739580.07 378660.29 739488.53 378882.54 739778.42</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010031/8</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.5960</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ł</egb:OFU>
          <egb:powierzchnia>0.8144</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:24"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_32_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>32</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>dr</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G32" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>269690.70 673910.75 269692.12 674277.77 269931.47 674202.49 269835.45 674065.15 269851.97 674053.55 269971.06 674171.06 269775.87 673871.00 269825.98 674291.74 269628.08 673969.13 269680.85 674139.69 269835.03 673842.47 269658.56 674088.88 269633.32 673919.66 269969.56 673940.00 269796.08 674004.65 269514.37 673834.19 269877.65 674157.89 269817.30 674111.59 270001.88 673822.90 269622.20 673893.33 269828.18 673827.93 269728.15 673936.07 269922.70 674316.17 269718.08 673955.32 269753.85 673835.22 269894.70 674310.04 269692.18 674075.53 269816.92 674107.24 269615.40 674269.35 269992.81 674160.47 269671.08 674268.13 269725.07 674163.87 269570.53 673943.15 269520.43 674111.88 269940.46 673854.92 269687.88 674108.19 269974.85 674015.87 269861.41 674226.25 270002.47 673999.57 269730.47 674267.46 269958.51 674043.44 269940.46 674050.97</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_33_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>33</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G33" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>417420.48 677245.29 417664.98 677500.53 417346.64 677276.77 417787.72 677558.59 417445.80 677217.41 417447.96 677175.17 417610.20 677229.72 417579.58 677582.24 417493.52 677150.12 417378.14 677262.00 417633.83 677388.35 417546.59 677463.47 417748.52 677601.79 417573.36 677510.16 417780.51 677476.86 417652.20 677202.49 417772.96 677476.61 417408.99 677224.18 417539.97 677579.36 417696.48 677331.52 417546.11 677183.37 417748.50 677547.81 417550.22 677288.98 417676.99 677311.80 417642.78 677500.10 417346.24 677603.99 417753.43 677408.87 417373.27 677302.65 417690.22 677254.89 417688.32 677263.41 417344.77 677203.72 417403.23 677393.11 417387.92 677533.38 417524.33 677350.11 417624.54 677607.07 417395.64 677360.07 417465.16 677276.89 417401.39 677163.13 417358.68 677523.93 417385.38 677382.07 417305.19 677491.02 417783.30 677247.48 417793.15 677414.11 417677.19 677485.09 417546.57 677166.04 417482.17 677283.75 417657.25 677437.43 417571.17 677150.04 417744.53 677343.95 417558.43 677525.90 417451.85 677400.16 417322.49 677537.68 417388.41 677620.82 417473.57 677545.86 417705.80 677422.62 417515.10 677365.90 417635.85 677446.53 417785.86 677362.91 417416.71 677410.49 417340.58 677627.14 417705.54 677314.18 417370.84 677525.35 417770.10 677478.55 417346.38 677404.27 417555.76 677535.54</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_34_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>34</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>111</egb:numerPorzadkowy>
      <egb:kodPocztowy>44-104</egb:kodPocztowy>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
      <!-- obiekt sprawdzony ręcznie -->
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_35_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>35</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P35" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>348489.16 742312.37</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.006.35</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_36_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>36</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G36" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>329685.04 673155.02 329553.29 673470.19 330031.51 673153.74 329998.57 673234.27 329579.11 673375.63 329588.38 673522.15 329760.07 673382.41 329625.19 673584.39 329837.77 673372.50 329910.55 673451.65 329841.89 673506.27 329870.08 673516.15 329903.44 673366.11 329620.86 673243.61 329658.29 673433.46 330004.05 673334.91 329958.20 673303.87 329645.67 673389.66 329945.49 673274.16 329552.13 673378.06 329913.03 673556.66 330010.55 673596.37 329978.91 673272.66 329726.54 673281.91 329886.21 673349.61 329931.41 673513.76 329654.51 673149.12 330004.32 673555.65 329675.77 673312.40 329751.64 673547.21 329945.05 673278.52 329802.81 673147.11 329768.69 673351.16 329811.52 673351.14 329871.99 673530.37 329550.85 673185.64 329727.19 673447.33 329584.46 673341.53 329782.49 673227.07 329830.63 673490.35 329799.57 673349.28 329654.23 673438.22 329842.91 673263.17 329801.27 673141.06 329928.01 673429.87 330019.59 673132.96 329880.57 673270.68 329557.73 673115.46 329839.57 673458.30 329790.14 673176.92 329772.08 673480.28 329893.33 673162.25 329858.96 673123.57 329572.91 673354.09 329888.89 673325.92 329734.37 673502.66</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_37_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>37</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0014.38/3</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G37" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>295925.70 700029.92 296046.18 700291.59 295803.30 700226.79 295719.39 700090.71 295779.02 700236.22 295766.55 700059.21 295701.81 699946.53 295594.93 699919.26 296003.17 700295.95 295765.58 700223.25 295893.39 700285.13 295679.93 700052.89 295904.63 700105.26 296085.13 699803.32 295780.61 700114.42 295752.16 700149.97 295816.36 699886.55 295643.44 699920.78 295823.50 699801.47 296028.44 700201.62 295716.22 700011.47 296081.57 699948.54 295740.20 700176.12 295606.33 700128.76 295687.46 699822.85 295986.95 699896.27 295710.52 699904.38 295739.83 700063.25 295715.60 700223.44 295705.81 700160.79 296079.12 700184.22 295875.65 700022.81 295683.99 700295.26 295955.06 700141.11</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010037/9</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.3946</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Bz</egb:OFU>
          <egb:powierzchnia>0.2947</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:30"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_38_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>38</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P38" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>430479.49 720201.16</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0036.38</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_39_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>39</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G39" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>351517.36 699880.86 351379.22 699574.63 351310.56 699902.06 351346.19 699803.54 351302.34 699840.23 351073.88 699830.15 351254.52 699710.10 351337.37 699675.05 351451.89 699817.41 351173.83 699625.79 351094.04 699578.85 351169.11 699924.62 351230.23 699707.37 351214.85 699930.74 351048.87 699855.40 351272.07 699825.63 351292.95 699600.26 351470.85 699663.16 351390.30 699625.52 351041.64 699697.96 351357.96 699857.67 351098.44 700047.71 351379.16 699823.26 351195.61 699626.29 351059.21 699749.71 351341.83 699916.57 351067.68 699754.81 351435.22 699683.46 351155.42 700033.66 351459.58 699664.67 351484.60 699739.29 351522.56 699936.21 351388.86 699836.75 351068.51 699880.34 351392.53 699617.98 351262.32 699858.98 351414.49 699876.99 351069.98 699665.65 351496.67 699682.16 351450.88 699792.77 351035.97 699967.75 351039.67 699564.51 351282.48 699654.80 351068.09 699986.42 351354.91 699705.71 351383.89 699624.38 351362.51 699971.57 351075.92 699866.86 351357.24 699563.83 351123.38 699753.60 351420.57 699595.43 351191.02 699956.44 351129.53 699822.61 351152.80 699586.74 351221.40 699552.47 351155.89 699734.99 351478.27 699913.75 351344.46 699923.43 351299.71 699594.54 351152.84 699736.34 351359.08 699653.80 351444.28 699669.86 351115.60 699849.65 351282.04 699624.79 351037.05 699579.71 351443.12 699689.05 351386.05 699824.38 351505.91 699684.92 351385.92 699748.45 351105.71 699899.10 351075.04 699875.45 351067.18 699986.67 351367.90 699837.29 351166.10 699768.18 351241.64 699611.15 351328.61 699696.52 351259.20 699971.72 351252.52 699624.33 351430.59 699933.24 351463.83 699586.34 351085.73 699771.28 351422.37 699793.23 351461.92 699643.47 351155.04 699587.37 351130.03 699687.42 351469.39 699968.23 351381.05 699883.33 351255.22 699984.96 351320.55 699615.22 351262.42 699624.92 351417.07 700044.31 351513.25 699858.70 351174.64 699862.17 351079.70 699725.09 351163.26 699811.52 351169.50 699638.99 351068.09 700036.14 351520.35 699649.08 351271.63 699770.93 351213.44 699927.59 351409.50 700016.20 351444.07 699887.25</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_40_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>40</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P40" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>351839.37 560266.32</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.004.40</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_41_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>41</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G41" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>417481.54 584095.80 417845.66 584061.90 417558.01 583980.91 417484.60 584334.06 417807.79 584298.30 417578.34 584152.87 417461.07 584305.00 417473.22 584085.98 417858.68 584275.38 417821.02 584066.45 417652.81 584056.44 417551.34 584392.70 417539.04 584099.99 417845.48 584008.77 417608.04 584277.04 417413.86 584138.12 417794.04 584395.79 417716.23 584007.39 417675.88 584316.34 417698.36 584014.85 417493.25 584128.11 417742.60 584329.05 417650.26 584367.63 417879.37 584106.48 417617.55 584365.14 417693.25 584236.40 417628.87 584112.59 417794.26 584093.59 417580.01 584372.70 417491.69 584206.10 417849.61 584319.72 417492.15 584212.28 417495.63 583992.98 417863.84 584402.46 417505.98 584389.96 417651.52 584167.37 417861.02 584402.02 417853.53 584255.81 417407.92 584144.17 417752.71 584213.84 417429.51 584092.82 417474.68 583972.93 417519.98 584213.74 417424.00 584214.74 417525.91 584008.39 417793.01 584041.69 417508.74 584134.60 417782.58 583990.87 417581.72 584295.56 417508.55 584096.30 417677.48 584297.36 417504.17 584166.58 417807.84 584302.91 417763.78 584283.36 417657.54 584224.16 417563.69 584342.12 417610.66 584119.34 417502.11 584446.06 417741.01 584115.26 417551.12 583975.35 417528.51 583988.99 417422.69 584421.37 417720.16 584424.38 417859.87 584426.55 417831.16 584263.98 417610.52 584333.48 417739.62 584200.13 417405.42 584225.96 417537.60 584241.67 417653.71 584449.25 417536.00 584287.42 417697.13 584118.32 417445.28 584093.74 417755.42 584047.63 417473.90 583965.81 417818.95 583977.38 417606.68 584027.84 417764.16 584145.20 417826.06 584393.60 417500.79 584364.39 417388.74 584268.73 417451.43 584086.48</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_42_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>42</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>115</egb:numerPorzadkowy>
      <egb:kodPocztowy>67-875</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_43_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>43</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P43" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>357585.34 753325.99</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0039.43</egb:idPunktu>
      <egb:zrodloDanychZRD>7</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_44_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>44</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G44" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>409203.58 732593.98 409242.22 732214.43 409422.45 732542.27 409162.16 732531.86 409307.00 732281.49 409248.66 732144.46 409181.49 732141.16 409066.28 732531.99 409201.55 732580.36 409098.68 732458.86 409213.81 732427.68 409446.65 732159.31 409110.72 732459.59 409255.92 732398.21 409159.33 732192.29 409103.59 732260.00 409395.76 732406.13 409059.65 732395.84 409530.30 732324.10 409164.73 732194.32 409404.49 732131.78 409251.55 732578.96 409534.97 732142.37 409324.87 732510.98 409134.81 732363.63 409313.95 732370.99 409111.09 732305.52 409441.29 732374.23 409257.82 732418.86 409163.13 732613.15 409073.99 732623.47 409088.20 732181.27 409090.43 732496.80 409425.12 732435.76 409279.70 732130.10 409521.70 732592.61 409295.97 732454.33 409184.45 732197.05 409308.87 732390.76 409118.61 732370.23 409387.86 732569.58 409404.14 732172.31 409112.38 732472.61 409550.14 732433.18 409532.60 732580.88 409202.59 732239.36 409315.97 732135.98 409085.95 732450.36 409271.92 732444.67 409081.31 732503.64 409447.56 732332.89 409294.34 732517.69 409065.60 732175.69 409293.37 732472.54 409061.36 732554.03 409249.75 732514.48 409180.28 732618.52 409401.00 732350.80 409083.74 732544.43 409197.91 732169.41 409485.06 732278.96 409082.01 732521.43 409433.18 732222.20 409382.95 732332.64 409327.66 732143.56 409109.43 732526.34 409094.73 732581.61 409176.04 732458.62 409418.02 732198.71 409408.03 732220.33 409382.73 732512.84 409376.34 732170.78 409207.47 732336.54 409301.13 732157.27 409313.28 732152.19 409235.56 732505.47 409510.45 732316.55 409088.37 732574.30 409325.94 732226.82 409092.30 732478.43 409458.66 732176.50 409171.57 732610.19 409374.64 732538.66 409361.95 732487.35 409539.15 732486.32 409504.47 732572.54 409420.73 732366.61 409153.07 732365.58 409371.98 732142.20 409162.42 732585.87 409072.14 732628.72 409367.88 732191.99 409454.83 732184.59 409197.76 732214.05 409311.86 732216.28 409455.33 732389.06 409388.00 732226.23 409073.37 732451.17 409105.06 732287.73 409369.69 732492.63 409528.14 732620.15 409181.06 732403.19 409268.99 732483.64 409303.51 732267.32 409076.59 732282.66 409303.29 732157.85 409314.52 732149.15 409255.71 732412.15 409061.38 732196.67 409487.25 732517.88 409391.47 732234.38 409363.68 732165.64</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_45_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>45</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P45" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>418791.76 568140.67</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0040.45</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_46_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>46</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ls</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G46" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>321481.22 610867.20 321595.01 610849.91 321687.92 610706.02 321810.88 610732.87 321622.23 610698.76 321511.98 610996.28 321493.49 611125.15 321717.45 610856.78 321444.24 610990.88 321846.38 610856.23 321651.74 610656.07 321742.66 610787.06 321765.79 610735.27 321829.84 611000.87 321662.21 610692.02 321502.21 610785.64 321489.86 611039.46 321519.49 611114.10 321718.44 610722.47 321449.30 610921.16 321748.64 611110.06 321812.87 611095.88 321560.23 610910.51 321475.59 610650.51 321810.75 610740.16 321582.25 611022.39 321465.79 611080.22 321821.42 610739.34 321802.23 611079.67 321735.90 610766.61 321561.15 610769.14 321801.00 610651.94</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_47_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>47</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Łódź</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>174</egb:numerPorzadkowy>
      <egb:kodPocztowy>93-567</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_48_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>48</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0029.BUD.48</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G48" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>263481.78 689937.70 263190.02 689757.17 263175.07 689742.86 263204.61 689727.16 263241.17 689750.90 263176.13 689999.20 263371.93 690030.93 263474.10 689759.39 263411.94 689921.39</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:45"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_49_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>49</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P49" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>260032.68 747794.05</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.004.49</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_50_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>50</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0020.51/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G50" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>418457.77 755658.02 418454.84 755807.96 418662.46 755586.14 418752.35 755620.77 418691.30 755581.66 418430.48 755573.08 418748.62 755545.16 418523.37 755413.98 418533.99 755499.28 418829.58 755664.82 418399.76 755635.86 418835.79 755420.56 418607.63 755426.94 418488.56 755731.84</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010050/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4763</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.6358</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:43"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_51_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>51</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0027.52/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G51" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>434370.87 618580.92 434356.12 618567.36 434401.70 619001.87 434051.30 618981.80 434287.04 619008.36</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010051/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.6924</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.4564</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:44"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_52_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>52</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Oświęcim</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>181</egb:numerPorzadkowy>
      <egb:kodPocztowy>27-898</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_53_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>53</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0029.54/2</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G53" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>253907.60 568423.53 253955.12 568628.33 254276.19 568334.46 254101.11 568502.59 254326.56 568422.98 254358.06 568621.06 254000.54 568362.18 253898.42 568329.81 254273.65 568574.00 254159.51 568743.61 253894.05 568689.12 254238.77 568430.86 253896.38 568351.56 254323.05 568593.18 254305.84 568497.29 254078.90 568293.09 254264.00 568358.27 253908.95 568677.75 253896.63 568676.24 253893.65 568557.51 253914.01 568563.58 254302.97 568752.38 253908.43 568649.16 253898.09 568414.73 254116.18 568591.24 254319.55 568769.26 254017.60 568379.60 254023.09 568467.28 254253.04 568631.81 253903.05 568625.21 254311.70 568410.89 254044.08 568459.86 254096.69 568489.21 253899.05 568554.68 254024.45 568296.09 254066.96 568514.65 253882.79 568717.58 254340.04 568308.94 254059.18 568373.24 253975.40 568688.78 254326.62 568480.17 254187.69 568554.24 254329.12 568697.43 254192.71 568627.43 254328.44 568643.68 254004.95 568707.34 254166.45 568712.03 254039.57 568765.07 254247.16 568354.44</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010053/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9325</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.1709</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:46"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_54_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>54</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.005.BUD.54</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G54" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>419797.92 728858.72 419978.74 728845.95 419715.26 728937.11 420010.33 728460.10 419586.28 728891.32 420066.03 728742.68 419975.17 728825.77</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:51"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_55_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>55</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0038.56/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G55" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>385976.96 715354.67 385925.01 715560.93 385762.41 715291.25 385948.77 715600.05 386135.24 715415.86 385890.19 715666.09 385983.00 715537.14 386134.13 715593.54 386146.00 715344.11 386082.17 715694.03 385935.58 715509.79 386154.29 715573.32 385944.24 715340.61 385868.53 715408.90 385934.73 715493.28 385824.62 715517.53 386232.19 715213.43 386205.03 715708.65 386137.14 715566.82 386091.71 715508.48 385900.48 715685.55 386038.47 715402.13 386064.00 715361.28 385825.57 715512.49 386143.97 715655.27 385803.16 715558.14 386097.40 715222.89 386204.80 715392.84 386082.45 715296.13 385978.07 715374.22 386205.03 715656.01 386035.12 715299.79 385769.50 715481.25 385907.20 715270.38 385947.52 715701.74</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010055/3</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8421</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.6558</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:48"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_56_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>56</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Pańska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>65</egb:numerPorzadkowy>
      <egb:kodPocztowy>86-977</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_57_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>57</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Świdnica</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>115</egb:numerPorzadkowy>
      <egb:kodPocztowy>99-603</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_58_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>58</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P58" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>279013.84 567074.46</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.003.58</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_59_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>59</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P59" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>272805.81 610752.61</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0014.59</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_60_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>60</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G60" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>354325.89 660589.90 354121.54 660547.99 353947.18 660411.00 354049.96 660396.59 353990.35 660547.81 354073.38 660762.37 354322.74 660863.46 353892.59 660536.87 354087.24 660733.68 354045.09 660745.39 354062.82 660740.29 353940.08 660534.91 354286.95 660515.62 353882.41 660605.47 354136.08 660704.62 354219.93 660765.02 354248.87 660820.68 354062.54 660469.17 353912.78 660818.00 354299.98 660564.46 354277.63 660796.42 354273.54 660659.32 354106.00 660690.03 353950.84 660698.19 354051.16 660671.76 353910.59 660415.23 354102.59 660584.71 353874.72 660553.65 353938.61 660785.11 354326.45 660660.14 354132.28 660404.99 354262.90 660774.41 354256.13 660816.05 354259.49 660398.99 354051.39 660567.18 354274.19 660502.78 353904.09 660610.22 354304.46 660868.75 353971.76 660875.80 354122.87 660686.68 353965.24 660400.60 354103.88 660839.44 354049.43 660518.03 354328.93 660426.95 353926.02 660777.18 354070.73 660467.41 354003.13 660652.06 354079.33 660715.02 354271.80 660755.06 354227.19 660687.93 353976.93 660674.13 354259.50 660704.16 354162.52 660423.95 353949.68 660437.79 354294.92 660843.17 354157.45 660406.13 353898.00 660559.62 354191.39 660690.31 353890.90 660489.96 353894.42 660467.63 354168.32 660397.76 354208.95 660658.45 353888.96 660407.82 354043.29 660775.73 354316.90 660626.98 354139.65 660790.77 354195.74 660759.51 354064.96 660813.75 354040.00 660607.79 354068.80 660431.18 354056.66 660609.34</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_61_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>61</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.009.62/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G61" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>332249.56 723443.49 332322.98 723408.71 331917.99 723464.96 332076.62 723433.96 332326.01 723372.24 331974.94 723507.80 332185.47 723346.41 332285.61 723361.88 332324.99 723219.92 332204.88 723420.07 332274.52 723271.59 332190.28 723249.39 332100.12 723268.94 332209.67 723508.47 332149.63 723218.00 332366.28 723086.37 331906.44 723320.08 332259.62 723118.25 332347.17 723199.98 331988.15 723212.50</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010061/8</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9479</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.4669</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:54"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_62_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>62</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Pańska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>59</egb:numerPorzadkowy>
      <egb:kodPocztowy>61-213</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_63_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>63</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>93</egb:numerPorzadkowy>
      <egb:kodPocztowy>23-729</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_64_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>64</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.006.BUD.64</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G64" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>326928.20 756431.24 327089.25 756575.33 326959.57 756496.65 327008.66 756537.88 327032.00 756617.30</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:61"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_65_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>65</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Pańska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>175</egb:numerPorzadkowy>
      <egb:kodPocztowy>29-615</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_66_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>66</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.009.BUD.66</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G66" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>424332.16 759535.67 424163.76 759476.51 424331.73 759724.63 424172.83 759426.12 424096.94 759581.63 423983.58 759356.77 424136.54 759786.72 424298.94 759377.30 424156.09 759783.48 424015.99 759758.58 424284.83 759587.39 424338.13 759494.80 424037.08 759450.82</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:63"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_67_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>67</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0014.BUD.67</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G67" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>325602.95 684030.13 325718.87 683935.30 325421.98 684202.94 325745.13 683827.12 325709.40 684155.57 325428.79 683941.81 325652.76 684223.17</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:64"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_68_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>68</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P68" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>306384.35 683794.41</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0011.68</egb:idPunktu>
      <egb:zrodloDanychZRD>8</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_69_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>69</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0014.BUD.69</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G69" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>371392.46 738215.53 371715.35 738176.69 371526.20 738531.28 371636.10 738264.29 371466.11 738465.92 371595.56 738401.37 371439.65 738631.16 371691.25 738167.45</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:66"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_70_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>70</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Świętokrzyska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>93</egb:numerPorzadkowy>
      <egb:kodPocztowy>37-553</egb:kodPocztowy>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_71_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>71</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P71" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>276111.93 721190.69</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0033.71</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_72_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>72</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G72" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>438158.24 583614.80 438052.42 583835.49 437779.65 583769.60 438131.46 583660.66 437979.82 583999.56 438148.18 583859.66 438057.04 584034.40 438129.60 583901.15 438182.38 583925.40 438040.82 583766.32 437833.60 583943.73 438220.82 583745.76 437939.59 584086.51 437809.09 583785.62 438051.92 583608.12 437810.42 583720.47 437843.11 583605.83 437914.08 583709.04 437965.17 583650.87 437838.89 584080.82 437838.24 583946.98 438190.87 583822.43 437988.66 583809.93 437954.63 583930.60 438209.11 583602.72 437912.07 583705.70 438071.22 583971.71 438031.62 583931.32 437854.56 583744.97 438169.95 583619.39 437731.76 583638.16 437811.38 583616.26 437881.60 583627.46 438165.69 583642.93 437969.87 583656.21 437989.46 583606.93 438164.12 584087.66 437751.71 584056.07 437832.14 583606.87 438175.20 583640.86 437940.05 583944.04 437752.42 583646.64 437745.73 583691.59 437854.72 583640.15 438044.75 583592.91 437800.42 583605.39 437812.26 584084.34 438193.64 583927.19 437945.66 583750.55 438074.54 584014.73 438053.54 583925.91 438034.42 583751.68 438039.45 583771.47 437906.89 584056.46 438188.37 584019.08 437962.67 583892.73 438042.55 584042.20 438078.94 583669.31 437784.10 583948.93 438223.13 583858.32 438027.99 584028.32 438052.42 583751.39 437874.71 583856.30 437900.11 583914.37 437910.75 583954.43 438176.34 583940.84 438162.22 583712.22 437780.83 583639.32 438089.14 584038.98 437822.79 583817.10 437980.55 583888.93 437904.57 583860.33 438136.05 583748.63 437931.78 584069.77 438053.53 583870.83 437931.58 583619.99 437892.12 583998.94</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_73_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>73</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ł</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G73" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>276428.83 655521.94 276216.54 655189.53 276587.86 655454.23 276311.54 655066.74 276348.72 655236.97 276691.54 655282.49 276476.04 655294.86 276528.45 655113.28 276427.77 655326.79 276582.30 655074.31 276575.77 655330.40 276679.10 655540.61 276416.87 655456.15 276297.95 655292.77 276662.07 655156.86 276384.71 655288.59 276469.88 655270.29 276609.04 655478.16 276225.58 655425.49 276447.83 655399.73 276598.64 655271.58 276372.50 655476.45 276304.86 655183.90 276355.42 655326.77 276381.05 655139.91 276259.59 655516.00 276545.43 655494.56 276571.70 655386.59 276388.53 655111.10 276405.78 655455.88 276482.01 655444.96 276261.00 655374.95 276369.70 655196.29 276682.31 655104.54 276414.34 655140.59 276476.78 655324.54 276472.81 655231.50 276658.12 655442.49 276309.12 655142.18 276279.01 655387.91 276356.99 655201.07 276573.26 655437.43 276469.80 655483.85 276363.95 655508.74 276599.63 655146.71 276215.09 655317.14 276621.69 655116.33 276422.16 655156.44 276537.87 655355.86 276680.67 655543.75 276244.29 655346.73 276221.89 655345.43 276285.56 655419.74 276457.81 655354.23 276671.68 655366.27 276208.70 655404.39 276455.37 655429.44 276224.20 655146.83 276325.46 655473.35 276382.14 655318.52 276253.72 655238.38 276422.99 655236.68 276254.41 655304.90 276555.13 655114.03 276612.18 655277.14 276365.64 655432.78 276362.08 655100.67 276221.81 655144.60 276510.22 655519.56 276481.62 655467.59 276440.65 655094.93 276492.28 655144.19 276225.95 655302.77 276346.84 655132.24 276224.62 655143.38 276251.56 655239.10 276337.35 655295.24 276594.63 655406.93 276409.05 655109.04 276452.85 655097.63 276567.51 655409.14 276686.55 655090.07 276645.73 655317.67 276638.66 655387.37 276510.33 655404.74 276275.50 655368.03 276486.10 655215.32 276525.10 655452.01 276392.19 655407.13 276485.20 655168.18 276545.09 655165.23 276277.53 655106.83 276539.83 655487.46 276545.65 655236.41 276346.14 655195.02 276619.16 655437.15</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_74_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>74</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0014.75/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G74" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>437187.41 601483.37 437194.51 601733.38 437311.97 601687.77 436885.65 601453.92 437285.08 601744.76 437078.21 601387.23 436926.13 601825.64 437153.52 601746.67 437265.68 601463.04 437244.00 601386.82 437101.54 601595.17 436875.10 601521.08 437201.73 601521.61 437122.85 601767.62 437036.49 601492.78 436886.34 601610.09 436872.87 601560.45 437057.22 601633.44 436927.34 601553.74 437167.18 601524.54 437071.23 601565.81 437341.75 601585.77 437222.07 601691.44 437343.90 601527.54 437102.84 601597.80 437018.01 601654.57 436969.93 601485.84 437231.17 601778.16 436998.58 601380.41 437197.97 601617.05 437073.59 601670.99 436897.97 601598.64 437274.84 601443.64 436895.52 601685.87 437255.63 601747.52 437193.27 601805.62 437121.72 601562.72</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010074/6</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4300</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Bz</egb:OFU>
          <egb:powierzchnia>0.5972</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:67"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_75_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>75</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G75" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>243084.25 608261.04 243034.59 608173.78 243214.46 608261.12 243114.32 608492.48 243034.62 608472.97 243169.89 608574.25 242960.30 608475.65 243181.31 608346.41 243194.02 608121.21 243324.28 608106.83 243151.09 608149.90 243399.76 608349.34 243356.93 608445.29 243308.00 608411.93 243142.98 608409.60 243391.15 608162.41 243095.73 608379.75 243075.36 608406.04 243022.41 608174.07 243027.95 608081.80 243097.31 608450.13 242910.45 608248.24 243050.45 608199.78 243130.29 608410.48 243033.18 608198.96 243156.35 608440.23 243279.21 608253.72 243190.50 608274.29 242992.93 608507.46 242995.72 608415.52 243371.42 608572.82 243243.08 608299.92 243141.72 608437.88 243373.46 608503.51 243280.84 608422.89 243405.22 608316.77 243029.81 608249.78 242919.38 608538.77 243184.70 608188.60 243255.95 608421.99 243269.31 608248.97 242972.23 608140.14 243299.85 608378.11 243185.00 608468.41 242995.95 608204.51 243383.21 608561.04 243077.64 608407.63 243356.03 608178.11 243099.90 608272.97 243048.17 608171.41 242969.18 608088.56 243351.32 608572.12 243331.09 608454.65 243203.09 608097.41 243032.80 608235.80 243311.66 608155.82</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_76_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>76</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P76" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>401825.78 607003.08</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0030.76</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_77_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>77</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.001.78/8</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G77" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>397546.37 615933.72 397745.92 615940.29 397715.89 615841.90 397988.34 615597.70 397586.46 615906.33 397848.26 615963.15 397540.60 615832.09 397812.00 615757.86 397548.86 615884.79 397627.73 615787.28 397878.70 615570.94 397576.19 615827.72 397978.23 615624.52</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010077/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4511</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ł</egb:OFU>
          <egb:powierzchnia>0.2853</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:70"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_78_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>78</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0033.79/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G78" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>356943.15 704630.92 357156.80 704422.33 357123.28 704533.62 356718.13 704651.56 356714.80 704352.27 356785.15 704502.12 356978.51 704341.07 356847.97 704554.58 356984.80 704703.65 356709.65 704634.76 356993.38 704556.35 357085.48 704600.85 356793.39 704251.96 357039.15 704709.73 356856.67 704292.13 357005.79 704644.26 356921.44 704338.89 357000.97 704743.82 357084.28 704627.45 356989.03 704743.64 357048.43 704386.44 356947.20 704292.66 357083.11 704533.32 356920.63 704333.52 356888.88 704416.66 357179.66 704614.29 356797.66 704514.57 357123.59 704451.05 356720.95 704425.40 356952.81 704553.15 356875.13 704550.92 356768.81 704593.03 357018.98 704395.29 356971.15 704274.09</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010078/1</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9172</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Bz</egb:OFU>
          <egb:powierzchnia>0.8676</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:71"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_79_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>79</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P79" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>317208.33 725948.19</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0017.79</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_80_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>80</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.006.81/8</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G80" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>416378.35 744863.39 416589.11 745096.66 416800.24 744892.32 416806.16 745228.46 416602.82 744943.11 416800.55 745247.91 416313.31 744927.86 416759.57 745226.37 416512.25 744951.66 416317.31 744962.41 416462.20 745033.14 416407.27 745092.96 416545.42 744835.19 416630.55 745034.40 416802.87 744923.54 416519.71 745089.16</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010080/8</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.1367</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.8832</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:73"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_81_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>81</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G81" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>333046.84 604021.84 333035.03 604488.60 332905.47 604006.17 333145.09 604029.16 332872.75 604105.82 333183.59 604330.10 333048.47 604379.75 332935.59 604441.23 333158.91 604032.15 332945.80 604346.95 332990.61 604018.37 333233.39 604440.47 332889.80 604209.39 332990.63 604261.16 333018.72 604144.00 333232.30 604116.83 333273.31 604319.59 333312.05 604420.80 332912.59 604468.41 332913.76 604024.41 332867.04 604340.67 333121.24 604306.53</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_82_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>82</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>116</egb:numerPorzadkowy>
      <egb:kodPocztowy>95-622</egb:kodPocztowy>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_83_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>83</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P83" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>368191.82 726925.44</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0032.83</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_84_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>84</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0028.BUD.84</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G84" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>351011.18 570982.42 351235.35 570793.60 351249.16 570686.22 351338.59 570615.65 351445.09 570925.90 351031.08 570963.23 351065.74 570869.89 351445.74 570672.70 351059.58 570623.23 351196.26 570930.55 351372.54 570680.07 351102.50 570561.14 351348.34 570873.90 351298.99 570590.49 351423.21 570968.81 351491.76 570620.16 351193.51 570642.60</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>1</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:81"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_85_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>85</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Żywiec</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>155</egb:numerPorzadkowy>
      <egb:kodPocztowy>38-930</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_86_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>86</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0023.87/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G86" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>352104.75 568694.66 352080.77 568858.15 352128.81 568708.44 351982.57 568746.53 352131.90 568614.41 352260.05 568823.47 351984.40 568908.68 352156.69 568672.72 351935.30 568912.24 352250.81 568693.29 352055.56 568962.88 352262.31 568844.83 351920.40 568963.65 352143.21 568516.40 352218.06 568831.84 352054.70 568934.98 352105.47 568603.15 351923.71 568588.39 352098.91 568677.08 352238.44 568962.35 352045.40 568534.56 352045.78 568826.22 352147.34 568734.19 351943.87 568947.31 352057.75 568970.68 352122.64 568849.70 351921.39 568491.76 352088.89 568624.96 352211.90 568537.03 351800.66 568781.31 351960.11 568818.61 352050.18 568815.39 352055.27 568746.87 351796.70 568903.48 352239.99 568656.09 351835.41 568887.88 352148.63 568696.82 351790.25 568671.98 351870.28 568791.63 351945.87 568658.11 352019.75 568535.36 352197.51 568631.14 351839.17 568979.62 351876.54 568661.65 351942.33 568736.80 351940.96 568668.54 352034.37 568604.18 352064.81 568562.86 352238.22 568965.07</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010086/9</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.7671</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.5976</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:79"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_87_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>87</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0022.BUD.87</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G87" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>409046.45 730603.32 409106.48 730314.28 409189.26 730794.53 409072.92 730638.92 409101.53 730561.86 409106.25 730449.80 409086.62 730593.30 409307.63 730793.92 409235.42 730338.87 409050.72 730703.83 408814.59 730549.23</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:84"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_88_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>88</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Kraków</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Łąkowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>9</egb:numerPorzadkowy>
      <egb:kodPocztowy>15-625</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_89_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>89</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.007.BUD.89</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G89" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>344962.62 573373.04 344696.74 573403.58 344530.76 573149.24 344842.43 573181.97 344537.05 573497.13 344658.98 573495.55 344789.04 573334.37 344725.58 573267.17 344517.98 573105.12 344552.69 573400.12 344961.36 573410.09</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>1</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:86"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_90_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>90</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Bz</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G90" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>360346.75 619240.54 360372.50 619363.79 360413.10 619155.61 360569.19 619398.81 360286.41 619160.17 360417.45 619547.31 360518.08 619322.76 360382.77 619573.21 360397.51 619394.89 360707.03 619500.99 360422.92 619280.01 360680.81 619162.34 360749.28 619511.44 360493.67 619560.42 360700.77 619353.68 360671.34 619166.26 360426.46 619547.63 360729.82 619262.48 360593.92 619451.84 360485.20 619439.95 360432.94 619184.20 360531.01 619288.88 360343.54 619189.32 360740.21 619135.60 360681.64 619416.79 360270.71 619205.44 360693.20 619502.75 360591.85 619547.52 360565.08 619188.53 360321.05 619162.51 360476.44 619412.09 360611.21 619173.53 360652.44 619380.21 360630.03 619299.26</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_91_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>91</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0031.92/7</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G91" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>406505.67 596646.20 406571.93 596650.94 406628.24 596609.96 406646.17 596620.94 406781.12 596765.54 406831.39 596758.65 406698.27 596447.29 406542.07 596550.16 406480.65 596686.42 406703.79 596907.40 406771.28 596442.34 406435.90 596787.27 406558.92 596676.86 406528.20 596703.52 406515.52 596577.27 406734.57 596798.27 406546.69 596856.88 406563.49 596542.70 406516.97 596640.35 406544.97 596635.83 406539.67 596529.58 406691.32 596452.86 406537.01 596511.76 406455.64 596700.95 406383.01 596547.22 406664.32 596457.44 406554.51 596566.67</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010091/6</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.6679</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.4739</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:84"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_92_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>92</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G92" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>418763.52 664178.68 418691.64 664130.20 419049.68 664064.66 418718.87 664158.60 418887.91 664110.18 418680.17 664497.70 419084.57 664271.84 418632.71 664289.96 419021.77 664102.59 418762.95 664403.20 418866.58 664222.56 419056.91 664297.48 418780.51 664245.19 419011.72 664277.35 418975.68 664538.27 418750.82 664411.66 418812.83 664339.55 418949.92 664280.60 419070.21 664374.28 418767.87 664349.59 418818.15 664142.97 418680.00 664493.68 418948.58 664062.04 418708.77 664077.85 418641.25 664543.57 418943.85 664087.79 419005.22 664419.69 418759.20 664164.60 418667.19 664499.50 418690.62 664297.51 418919.67 664459.15 419100.58 664090.97 419019.95 664514.19 418946.73 664110.46 418838.05 664152.63 418641.64 664262.52 418853.56 664109.54 418654.42 664503.50 419064.22 664317.57 418648.72 664075.37 418730.87 664167.88 418946.34 664217.24 419084.17 664514.07 418677.91 664209.02 418705.58 664413.47 418693.39 664401.52 419085.52 664549.68 418627.11 664123.11 419066.71 664467.11 418926.40 664405.64 418870.56 664265.91 418707.39 664069.33 418992.42 664204.70 418924.07 664499.04 418713.59 664323.62 418622.65 664502.04 418999.64 664250.92 419061.88 664541.70 418782.51 664336.21 418652.28 664341.67 418657.72 664106.55 418852.67 664321.10</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_93_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>93</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0039.94/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G93" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>302203.84 759060.87 302358.91 759078.12 302497.19 758897.54 302501.08 758932.97 302216.94 759086.48 302378.93 759205.20 302341.09 759079.88 302309.85 759344.07 302408.04 759099.94 302166.35 759202.36 302441.18 758938.78 302590.94 759016.13 302388.35 759110.70 302310.53 759138.50 302540.40 759315.19 302570.20 759073.59 302508.41 759024.23 302289.06 759108.87 302262.84 758864.08 302510.51 759263.02 302347.11 759070.99 302435.44 759306.13 302390.46 758899.32 302607.35 759008.85 302280.47 759050.40 302215.68 759128.95 302179.01 758907.14 302452.49 759190.76</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010093/9</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.5441</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.4940</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:86"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_94_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>94</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0027.BUD.94</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G94" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>415351.24 575780.92 415270.44 575538.84 415547.16 575372.51 415228.35 575680.81 415586.65 575442.08 415313.24 575574.76 415542.49 575734.22 415351.90 575529.70 415488.51 575509.55 415341.89 575808.75 415234.70 575408.81 415654.00 575524.12 415597.09 575366.62 415579.15 575677.96 415645.63 575852.28 415639.47 575770.91 415572.27 575402.15 415563.15 575498.08</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:91"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_95_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>95</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Bz</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G95" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>383593.74 709418.45 384084.70 709572.06 383847.02 709332.42 384058.59 709422.33 383630.10 709688.17 383750.96 709682.60 384045.33 709524.52 383682.36 709408.38 384025.14 709716.52 383858.00 709778.56 383893.23 709825.14 384037.54 709672.96 383993.66 709698.67 383689.73 709741.12 383998.88 709344.62 383703.32 709568.48 383824.83 709789.81 383767.33 709705.15 384073.92 709764.98 383903.25 709667.00 383768.13 709497.52 384002.61 709633.00 384040.15 709630.70 384054.59 709633.58 384083.41 709688.34 383735.60 709483.76 383695.19 709788.66 383994.07 709748.76 383985.71 709674.56 384041.07 709409.52 383643.87 709538.54 383850.30 709823.77 383616.48 709599.42 384029.47 709799.33 383988.63 709706.70 383736.66 709789.29 383634.10 709676.93 384074.05 709629.84 383931.59 709691.11 383953.02 709443.24 383905.73 709712.50 383755.62 709415.91 383693.02 709431.22 384003.31 709685.27 383985.49 709723.07 383849.02 709646.06 383715.10 709532.67 384033.41 709392.36 384069.69 709526.27 383665.23 709603.68 383859.06 709793.31 383880.50 709715.80 383723.51 709543.07 383612.48 709728.28 383740.46 709605.09 383914.07 709459.61 384035.54 709442.29 383801.48 709638.80 383911.13 709353.97 383904.22 709393.70 383850.28 709489.00 383878.57 709682.17 383934.10 709814.75 383966.10 709737.88 383987.32 709439.16 383951.48 709539.38 383605.35 709568.69 383936.69 709358.02 384064.99 709633.28 384080.85 709363.72 383701.37 709523.69 383819.18 709504.49 383796.41 709550.25 384037.19 709495.28 384044.25 709559.44 384012.63 709732.36 383742.25 709545.26 383864.63 709558.37 383612.49 709628.52 383981.64 709627.20 383938.70 709827.02 383613.53 709704.55 383935.38 709554.51 384005.94 709502.69 383991.58 709736.28 384087.40 709384.42 383935.67 709648.02 383999.47 709619.84 384018.13 709338.30 384073.16 709731.09 383746.85 709342.15 384063.45 709361.38 383768.53 709377.06 383725.00 709573.42 383612.84 709784.52 383851.27 709815.03 383617.45 709621.83 383851.10 709554.11 383885.94 709744.90 383709.19 709484.68 383628.72 709341.34 384063.83 709759.62 383989.13 709554.21 383906.48 709615.84 383606.05 709503.64 384076.29 709725.81 383684.95 709797.91 383831.93 709444.85</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_96_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>96</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0013.97/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G96" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>283810.61 638663.85 284180.95 638929.89 283880.31 638594.15 283958.69 638609.14 283970.51 638740.18 283869.84 638792.27 283911.88 638999.47 284017.77 638734.99 283872.51 638595.50 284053.55 638776.08 283694.13 638840.68 283799.90 638705.96 284125.86 638762.97 284167.77 638696.36 284042.77 638565.36 283945.85 638677.73 284137.96 638765.81 283760.24 638586.06</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010096/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.2765</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.4607</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:89"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_97_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>97</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P97" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>410900.30 662707.44</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0015.97</egb:idPunktu>
      <egb:zrodloDanychZRD>6</egb:zrodloDanychZRD>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_98_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>98</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G98" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>315568.20 627854.31 315570.22 627738.38 315840.80 627712.83 315670.14 627465.61 315719.00 627909.65 315662.76 627499.52 315900.58 627534.91 315700.70 627774.10 315456.29 627524.43 315895.10 627638.04 315560.31 627755.93 315798.60 627915.84 315884.54 627811.33 315656.71 627655.37 315537.46 627785.68 315596.62 627490.83 315822.38 627832.81 315741.35 627939.52 315693.17 627834.19 315748.37 627699.32 315681.46 627613.70 315664.73 627769.87 315651.06 627615.81 315473.58 627923.29 315497.13 627522.46 315878.38 627655.81 315695.34 627570.29 315701.42 627626.16 315526.25 627633.31 315952.61 627464.28 315705.18 627618.71 315714.02 627757.44 315853.68 627473.54 315527.09 627725.75 315677.43 627454.71 315862.12 627560.13 315465.34 627713.28 315581.69 627501.21 315607.25 627914.17 315842.18 627674.97 315583.45 627621.88 315757.25 627638.46 315474.92 627675.26 315868.51 627783.88 315929.99 627910.33 315916.25 627939.13 315698.58 627690.79 315469.83 627793.97 315498.05 627855.99 315622.49 627803.82 315565.67 627617.29 315726.14 627519.87 315793.35 627873.10 315724.62 627676.41 315508.01 627758.32 315815.76 627554.47 315508.28 627529.35</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_99_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>99</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0018.BUD.99</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G99" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>383133.58 646374.90 383359.53 646558.78 383438.20 646505.03 383259.48 646560.80 383295.55 646465.73 383137.58 646759.14 383214.15 646760.62 383262.15 646477.47 383317.24 646545.23 383295.75 646714.29 383492.47 646673.35 383520.36 646395.85</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:96"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_100_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>100</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>6</egb:numerPorzadkowy>
      <egb:kodPocztowy>20-400</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_101_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>101</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Grzybowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>97</egb:numerPorzadkowy>
      <egb:kodPocztowy>91-149</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_102_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>102</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0036.BUD.102</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G102" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>296505.86 651359.58 296547.98 651328.59 296807.03 651550.27 296806.32 651547.62 296776.59 651182.32 296799.58 651223.75 296624.50 651372.91</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:99"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_103_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>103</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.006.104/2</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G103" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>273997.88 693733.86 274283.48 693684.90 273869.18 693471.31 274181.00 693834.97 274147.89 693851.10 273937.79 693572.50 274174.76 693896.56 274176.94 693635.47 274291.32 693487.52 273913.01 693811.20 274334.55 693787.27 274038.21 693604.16 274239.38 693523.28 273989.03 693584.52 273906.70 693620.40 274332.19 693820.97 274185.89 693886.50 273891.04 693912.66 274258.30 693475.88 273989.92 693650.19 274208.58 693425.17 274106.27 693631.37 273925.50 693884.83 274142.89 693812.11 274162.69 693848.47 273970.23 693472.55 274147.85 693818.76 274156.87 693482.49 274149.85 693525.41 273954.53 693610.92 274226.19 693795.37 273920.39 693527.74 274141.72 693545.30 274275.03 693847.20 274233.53 693747.96 273933.48 693594.23 273945.71 693855.69 274223.88 693716.56 274337.60 693801.94 274323.99 693806.63 274256.99 693650.62 274093.57 693666.00 274100.31 693785.26</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010103/3</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.6284</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>R</egb:OFU>
          <egb:powierzchnia>0.5746</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:96"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_104_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>104</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0017.105/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G104" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>370167.42 677054.06 370547.61 677016.36 370279.20 677231.26 370183.57 677259.14 370213.83 676839.03 370419.38 677016.29 370523.56 676876.37 370359.46 677307.24 370244.61 677224.34 370605.88 677250.55 370138.08 676974.60 370158.07 677239.49 370384.73 677217.72 370348.44 677055.83 370140.43 676939.08 370412.27 677170.15</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010104/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4761</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.9384</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:97"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_105_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>105</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P105" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>425937.94 664458.57</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0014.105</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_106_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>106</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.006.BUD.106</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G106" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>260238.08 618289.64 260150.65 618541.51 260159.83 618579.42 260381.06 618621.05 260339.38 618327.50 260131.24 618461.17 260388.36 618479.38 260277.10 618294.18 260199.94 618759.88 260446.69 618415.62 260305.48 618434.58 260427.05 618372.50 260070.51 618729.03 260076.49 618756.92</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:103"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_107_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>107</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>44</egb:numerPorzadkowy>
      <egb:kodPocztowy>18-738</egb:kodPocztowy>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_108_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>108</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0036.BUD.108</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G108" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>394074.66 708487.55 393720.80 708372.26 393660.18 708233.04 393720.44 708319.45 393845.86 708274.84</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:105"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_109_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>109</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Łódź</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Świętokrzyska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>179</egb:numerPorzadkowy>
      <egb:kodPocztowy>60-936</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_110_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>110</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Łódź</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Ogrodowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>173</egb:numerPorzadkowy>
      <egb:kodPocztowy>44-768</egb:kodPocztowy>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_111_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>111</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G111" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>306585.16 665904.89 306354.13 665840.61 306393.69 666194.83 306668.54 665887.41 306302.57 665961.35 306434.38 666198.76 306231.68 665819.98 306541.15 665933.93 306572.26 666104.06 306372.71 666034.23 306225.39 666133.30 306584.80 666197.83 306591.63 666234.64 306328.42 665813.86 306209.68 666126.58 306529.05 666121.10 306558.90 665840.15 306183.39 666257.18 306416.34 666116.66 306278.70 666051.05 306253.23 665966.20 306504.09 666029.53 306485.21 666284.10 306236.89 666199.72</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_112_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>112</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G112" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>288710.23 644002.44 288307.48 643965.28 288709.40 643834.30 288512.77 643627.18 288480.56 643975.72 288264.32 643625.99 288702.03 643881.03 288325.35 643786.61 288596.77 643980.56 288296.19 644031.73 288594.07 644057.73 288535.87 644021.21 288465.90 644000.28 288300.05 643632.55 288330.88 643658.86 288597.04 643865.61 288308.55 643682.72 288620.64 643691.93 288732.38 644018.72 288532.30 643903.39 288709.24 643695.03 288340.49 643627.32 288415.45 643813.65 288658.39 643649.86 288542.48 643684.32 288370.35 643627.51 288416.82 643876.80 288718.41 643906.30 288334.12 643900.03 288255.82 643586.65 288536.37 643699.65 288518.44 643969.36 288388.64 644033.59 288471.32 643924.63 288679.65 643757.85 288527.57 643646.66 288574.21 643640.12 288246.96 643745.87 288653.97 643586.47 288455.29 643944.10 288707.35 643967.94 288694.90 643771.48 288743.00 643569.88 288435.68 643876.24 288386.51 643961.19 288460.19 643989.04 288640.82 643569.72 288452.88 643970.65 288405.21 643818.88 288283.62 643972.48 288649.24 644018.55 288429.27 643942.70 288406.49 643831.01 288589.76 643900.86 288380.35 643570.89 288710.28 643873.45 288270.06 643732.42 288415.65 643875.50 288728.52 643687.81 288580.76 643816.48 288337.86 644019.89 288585.85 643582.07 288704.41 643756.56 288277.67 643946.79 288482.17 643744.35 288377.34 643590.98 288566.21 643612.12 288734.38 643606.95 288442.43 643639.00 288293.71 643780.85 288698.29 643690.76 288358.42 643826.04 288561.69 643568.68 288277.26 643994.90 288278.02 643999.04 288737.66 643725.39 288614.95 643978.99 288304.92 643825.23 288467.12 643947.81 288572.55 644060.23 288393.03 643574.76 288347.83 644027.15 288694.18 644007.74 288742.63 643810.54 288266.79 644044.96 288598.73 643899.27 288570.24 643903.45 288656.06 643656.23 288457.49 643802.35 288383.12 643595.94 288632.74 643821.30 288406.67 643878.69 288274.41 643901.55 288700.41 643834.81 288684.93 643893.15 288387.53 643953.96 288338.80 643687.74 288464.03 643817.49 288291.32 644015.48 288260.83 643668.63 288449.23 643801.98 288716.70 643722.33 288455.62 643952.36 288364.55 643871.04 288707.95 644011.72 288482.87 643599.29 288665.91 643702.78 288706.19 643735.51 288608.01 643948.00 288495.06 643762.56 288634.53 643655.22</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_113_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>113</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P113" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>415833.50 607206.16</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0022.113</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_114_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>114</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>dr</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G114" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>354907.38 631417.77 354954.21 631513.44 355112.05 631392.22 355090.80 631774.52 355097.47 631694.62 355136.44 631624.76 355035.84 631771.08 354837.91 631659.25 354826.78 631773.55 354822.66 631393.08 354787.22 631554.03 354917.99 631664.92 354680.05 631358.94 354783.88 631587.37 355001.89 631647.40 354733.89 631428.85 355112.82 631334.29 355034.56 631511.60 355007.53 631654.52 354903.83 631350.75 355134.01 631448.35 354986.63 631340.27 355072.07 631493.44 354991.74 631543.97 354871.36 631362.08 354702.66 631768.42 354994.45 631765.52 354657.00 631335.49 355140.83 631735.05 355099.16 631298.86 355085.58 631336.96 354900.50 631514.15 355076.82 631582.72 354902.45 631693.72 354687.42 631717.13 355104.42 631609.18 355064.83 631315.54 354717.55 631581.75 355045.81 631408.56 354804.91 631597.43 354653.62 631769.64 354886.35 631738.98 354778.75 631694.12 355114.92 631638.45 354912.09 631403.11</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_115_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>115</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Łąkowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>89</egb:numerPorzadkowy>
      <egb:kodPocztowy>76-831</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_116_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>116</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0023.BUD.116</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G116" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>240886.62 611724.03 240988.01 611847.70 240771.99 611808.59 240791.18 611850.95 240695.02 611711.93</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:113"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_117_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>117</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>34</egb:numerPorzadkowy>
      <egb:kodPocztowy>28-268</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_118_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>118</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P118" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>247150.51 655187.25</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.004.118</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_119_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>119</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G119" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>411127.49 633750.66 410878.32 633482.10 410937.14 633514.83 411271.85 633556.40 410973.88 633450.31 410857.34 633806.12 411082.47 633579.63 410887.94 633528.76 410901.14 633527.56 411313.71 633665.27 411295.14 633694.20 410891.69 633690.24 411092.28 633513.73 411151.36 633682.09 411104.56 633820.98 411097.80 633638.11 411208.74 633767.43 410889.18 633726.75 410980.02 633467.73 410868.62 633682.42 411326.60 633613.32 410835.62 633728.25 411151.59 633450.79 411325.20 633803.01 410931.47 633595.16 411242.67 633828.59 410972.47 633493.15 411003.75 633705.43 411283.98 633474.96 411160.80 633683.81 410954.18 633564.62 411185.34 633527.37 411252.74 633514.52 410842.53 633779.75 411114.82 633641.21 410908.06 633691.44 410946.40 633546.97 410973.23 633508.39 411265.33 633646.32 411322.67 633887.93 410869.05 633548.00 410931.88 633589.40 411060.30 633515.00 410860.06 633758.74 411003.43 633499.71 411171.08 633507.82 410975.44 633816.93 410924.68 633804.56 410899.33 633810.43 411264.54 633771.36 411024.33 633895.73 411173.52 633794.00 410848.04 633543.45 410837.41 633448.04 411153.12 633707.90 410973.15 633809.20 410863.44 633487.10 411322.14 633826.57 411098.25 633664.86 411273.94 633618.93 411063.08 633674.00 411305.31 633503.68 411076.14 633813.10 410882.97 633713.24 411292.83 633572.78 411053.88 633797.80 410934.26 633670.69 410852.86 633545.82 411089.42 633472.98 410959.59 633556.22 411208.33 633898.64 411015.57 633777.43 410923.71 633612.69 411199.59 633573.89 411246.11 633435.30 411300.94 633603.46 411310.69 633549.58 411266.66 633903.64 411163.83 633460.97 411319.96 633896.45 410845.45 633771.38 410863.70 633493.81 411177.57 633664.11 411056.02 633599.70 411212.31 633828.94 411077.07 633700.63 410859.19 633476.58 410878.52 633866.26 411277.21 633550.25 411190.66 633880.90 411283.87 633433.99 410972.27 633413.72 411119.21 633494.40 411166.34 633522.42 410940.06 633500.21 411098.14 633693.75 410866.67 633724.78 410872.25 633421.50 411044.60 633657.64 410989.00 633506.09 411057.69 633661.00 411114.40 633708.08 411290.83 633830.60 411010.44 633458.62 411282.79 633597.99 411028.34 633626.30 410848.24 633592.38 411162.94 633514.12 410889.07 633654.82 411120.68 633661.78 410910.93 633879.82 411181.65 633585.65 411042.56 633725.00 411319.30 633486.73 411232.54 633532.55 410979.90 633877.32 411158.65 633683.47 411179.50 633815.63 411185.83 633467.08 411266.99 633674.00</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_120_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>120</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Będzin</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Ogrodowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>94</egb:numerPorzadkowy>
      <egb:kodPocztowy>80-803</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_121_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>121</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>60</egb:numerPorzadkowy>
      <egb:kodPocztowy>66-407</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_122_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>122</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P122" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>410524.68 758386.97</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0023.122</egb:idPunktu>
      <egb:zrodloDanychZRD>6</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_123_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>123</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0017.124/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G123" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>282018.08 604219.23 282047.24 604058.25 281856.93 604406.79 282033.56 604157.72 282286.28 604018.58 282255.64 603976.39 282088.66 604006.96 282061.76 604346.51 282147.27 604030.97 282078.21 604317.65</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010123/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8061</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>R</egb:OFU>
          <egb:powierzchnia>0.7689</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:116"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_124_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>124</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G124" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>392912.58 561269.21 393011.21 561175.83 393175.38 561291.18 393375.31 561228.18 393034.60 561304.80 393015.24 560990.62 393170.36 561110.44 393084.13 561166.18 392922.72 560910.53 393288.14 561138.90 393037.26 561185.46 393125.90 561025.90 393249.51 561126.43 393161.90 561308.34 393137.55 561360.81 392901.62 561216.07 393078.35 561208.78 392966.98 561371.60 392924.62 561000.18 393376.19 561053.49 392902.72 560993.84 392903.25 561276.14 393096.19 561355.09 392889.03 561143.13 393005.36 560991.22 393179.91 561367.22 393035.91 561130.18 393265.19 560895.76 393083.26 560924.04 393082.24 561244.56 392965.61 561364.20 393228.30 561112.78 393028.84 560950.50 392985.81 561148.10 393136.52 561232.12 392954.20 561299.35 393358.63 560977.62</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_125_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>125</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P125" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>345533.64 601210.03</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.004.125</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_126_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>126</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P126" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>388570.17 694447.67</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0036.126</egb:idPunktu>
      <egb:zrodloDanychZRD>7</egb:zrodloDanychZRD>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_127_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>127</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P127" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>420395.95 757015.77</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0018.127</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_128_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>128</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P128" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>439605.70 594439.62</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0031.128</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_129_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>129</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0037.130/1</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G129" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>257262.83 694084.81 257098.93 693748.49 257012.11 694039.96 257253.95 694128.91 257314.35 694019.25 257262.33 693851.42 256882.45 693867.69 257072.58 693903.57 256945.25 693885.46 257148.09 693743.84 256977.65 693641.10 257284.63 693983.86 256965.01 694021.48 257011.50 693756.10 257088.50 693846.57 257335.81 693810.23 257069.91 694013.29 257061.37 694021.50 257266.76 693930.35 256878.38 693907.82 257253.10 693857.30 256955.66 693912.21 256894.28 693651.69 257006.55 694011.99 256844.99 693952.96 257341.27 694029.75 256988.31 694053.07 256940.50 693836.98 257040.09 693927.78 257104.06 694122.43 256998.60 694002.90 256933.83 693953.22 257207.82 693791.19 257091.48 693863.66 256978.53 693938.37 257223.58 694062.52 257218.55 693720.63 256914.06 693986.84 257062.77 693769.84</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010129/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4029</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>B</egb:OFU>
          <egb:powierzchnia>0.5413</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:122"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_130_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>130</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P130" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>328951.22 585043.50</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0040.130</egb:idPunktu>
      <egb:zrodloDanychZRD>7</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_131_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>131</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G131" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>319246.84 746926.10 319248.58 746908.16 319164.25 747263.76 319232.89 747026.34 319617.25 747257.69 319265.97 747006.57 319518.86 746846.48 319626.41 747272.47 319215.10 747098.20 319395.45 746847.35 319558.15 746863.30 319474.02 746864.01 319431.09 746840.95 319542.71 747154.63 319566.28 746934.89 319187.85 747266.35 319201.10 747024.24 319580.30 747182.44 319316.76 746860.66 319359.92 747167.33 319602.64 746979.24 319321.51 746958.61 319465.31 746991.65 319355.78 747194.93 319166.42 747224.88 319531.92 747016.16 319436.17 747022.30 319325.87 747143.67 319549.41 746794.42 319476.39 746964.26 319522.26 747161.11 319312.10 746799.91 319246.51 746825.41 319634.98 747097.76 319587.03 746909.71 319441.47 746796.27 319576.19 747173.33 319196.21 746797.37 319218.19 746808.37 319567.09 746964.66 319557.88 746918.11 319514.02 746844.96 319428.55 747268.62 319215.11 747156.74 319162.33 747043.21 319381.84 746814.58 319250.71 746824.08 319223.72 747068.43 319639.66 747230.08 319527.58 746886.76 319313.10 746833.36 319582.55 747213.61 319190.04 746950.08 319652.90 746922.27 319344.77 746844.44 319188.75 747266.66 319427.22 747171.98 319621.17 747200.96 319350.45 747261.53 319495.63 746861.78 319308.66 747076.38 319548.70 747218.72 319382.22 747242.91 319277.09 746973.07 319612.29 746870.29 319448.34 747081.08 319537.75 746870.86 319517.16 747042.08 319454.98 747195.24 319184.87 747217.36 319341.41 747120.46 319635.05 747171.90 319333.87 747255.21 319208.37 746943.60 319251.30 746838.71 319449.48 746982.04 319468.78 747152.17 319361.36 747231.54 319265.40 747069.80 319637.94 746824.71 319169.22 746962.33 319466.06 746877.68 319166.08 746919.71 319425.22 747183.65 319267.84 747119.45 319593.63 747034.40 319281.31 747272.09 319519.02 746909.09 319177.24 746838.46 319435.74 746894.82 319459.90 747111.44 319501.62 747003.45 319218.66 747220.71 319167.23 747154.83 319426.61 747030.55 319423.40 746919.06 319353.32 746894.22 319613.52 746993.92 319434.90 746938.86 319593.49 746934.06 319413.95 747028.26 319544.29 746794.57 319247.33 746943.08 319376.42 747013.82 319345.59 746822.20 319501.52 747121.62 319193.19 746953.41 319339.95 747140.72 319478.39 746860.54 319610.90 746963.45 319180.03 746843.09 319520.06 747101.35 319640.98 747219.34</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_132_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>132</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G132" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>277008.08 742181.80 277407.26 742225.34 277031.33 742058.20 277185.27 742456.05 277199.28 742426.73 277333.58 742199.43 277147.62 742239.85 277372.87 742434.25 277321.89 742018.63 277038.20 742273.44 277328.12 742068.45 276944.85 742333.57 277084.88 742313.91 276969.28 742358.27 277110.89 742117.43 276928.19 742150.33 277140.05 742431.53 276964.68 742251.66 277185.04 742254.41 277185.68 742272.18 277371.03 742016.66 277308.98 742452.71 277345.06 742147.72 277271.06 742467.57 277271.44 742415.32 277294.31 742365.69 277269.65 742237.90 276972.48 742430.71 277122.24 742108.43 277390.15 742169.01 277357.63 742116.09 277217.27 742487.69 277329.17 742299.17</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_133_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>133</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>dr</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G133" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>362600.15 607054.19 362599.01 607070.50 362533.31 607425.94 362489.30 607129.33 362585.85 607352.86 362693.42 607129.56 362460.77 607192.50 362725.69 607086.85 362746.55 607238.22 362778.17 607156.54 362771.29 607239.21 362753.56 607341.59 362763.46 607397.03 362641.39 607065.53 362535.32 607095.87 362821.35 607312.56 362871.75 607490.62 362851.38 607378.88 362605.46 607113.27 362510.86 607360.01 362826.74 607453.78 362672.73 607305.73 362684.67 607449.07 362465.22 607395.50 362809.31 607111.67 362561.34 607032.21 362532.51 607313.16 362620.98 607163.70 362541.01 607081.46 362699.27 607079.98 362946.98 607059.61 362726.95 607112.71 362838.68 607148.28 362564.88 607316.59 362521.58 607033.69 362740.95 607376.84 362506.95 607075.61 362633.14 607421.27 362752.36 607266.60 362806.62 607282.41 362473.86 607359.99 362483.93 607222.25 362530.61 607373.11 362810.36 607239.56 362652.25 607252.57 362853.64 607289.79 362946.78 607328.49 362846.09 607490.58 362599.06 607401.98 362768.02 607038.13 362728.74 607022.69 362481.86 607048.32 362884.93 607292.47 362508.80 607335.36 362478.14 607347.84 362829.77 607518.45 362535.86 607452.31 362542.49 607148.25 362788.56 607348.25 362526.62 607288.36 362584.13 607140.46 362915.09 607265.24 362650.65 607472.20 362852.35 607481.16 362678.46 607112.54 362717.83 607231.16 362631.82 607282.07 362476.81 607440.92 362571.44 607431.31 362953.28 607483.25 362840.68 607273.69 362603.02 607146.67 362503.78 607364.41 362681.01 607022.49 362748.30 607462.84 362680.65 607329.31 362847.46 607144.48 362556.26 607287.56 362875.77 607354.05 362580.88 607492.11 362491.54 607410.83 362789.50 607510.03 362723.66 607044.88 362858.51 607127.54 362641.68 607260.07 362592.88 607160.02 362846.31 607368.52 362498.48 607283.00 362831.88 607101.97 362931.58 607389.52 362720.70 607069.32 362717.28 607142.51 362634.58 607384.93 362521.68 607162.63 362571.26 607134.86 362526.53 607128.31 362857.23 607151.02 362566.92 607336.90 362902.78 607030.88 362833.86 607049.62 362606.62 607276.84 362633.30 607083.91 362929.75 607459.47 362821.11 607038.02 362871.04 607263.10 362821.45 607439.51 362690.60 607502.46</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_134_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>134</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P134" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>292650.37 570990.34</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.006.134</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_135_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>135</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0040.BUD.135</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G135" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>407542.47 690010.00 407744.43 689995.26 407632.22 689829.81 407478.42 689826.26 407587.14 689981.08 407615.03 689644.68 407426.94 689572.69 407787.80 689853.57 407399.61 689955.19 407534.89 689837.14 407818.39 690025.77 407555.03 689926.14 407582.49 689691.46 407839.35 689821.27 407837.80 689686.91 407639.09 689624.93 407719.99 689988.46 407512.00 689883.81 407658.08 690018.82 407757.43 689870.25</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:132"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_136_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>136</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0027.137/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G136" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>376504.78 655620.41 376227.61 655349.16 376421.81 655631.33 376179.99 655392.61 376636.66 655451.19 376524.43 655629.17 376630.54 655189.76 376181.07 655560.25 376640.08 655174.68 376633.09 655241.83 376242.09 655348.60 376450.20 655296.36 376602.51 655375.18 376629.50 655343.38 376376.01 655424.24 376614.20 655236.55 376258.83 655524.51 376345.33 655508.56 376511.29 655432.63 376556.74 655553.30 376391.05 655540.27 376378.06 655448.56 376442.54 655284.32 376657.08 655312.00 376183.76 655308.36 376574.41 655573.47 376305.72 655153.07 376423.36 655533.22</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010136/3</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.2659</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.9365</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:129"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_137_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>137</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0032.BUD.137</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G137" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>262616.08 585148.90 262356.95 585262.96 262289.48 584918.31 262645.65 585023.58 262228.75 585316.54 262634.49 585121.48 262348.11 585154.10 262259.31 584906.76 262464.12 585336.56 262447.21 585050.75 262545.35 584948.27 262628.90 585291.09 262636.81 585217.50 262676.07 585057.04 262311.26 584882.56 262695.54 584899.09 262244.50 584978.96 262711.56 585022.61 262289.77 585287.96 262304.31 585199.64</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:134"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_138_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>138</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Kraków</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Ogrodowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>87</egb:numerPorzadkowy>
      <egb:kodPocztowy>43-975</egb:kodPocztowy>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_139_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>139</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0034.140/1</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G139" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>431419.16 747624.20 431317.13 747831.14 431157.55 747607.46 431151.65 747584.32 431348.03 747804.58 431185.08 747681.94 431179.74 747686.25 431413.26 747697.35 431386.69 747817.35 431094.74 747474.65 431253.04 747723.63 431499.06 747749.84 431156.79 747547.60 431094.32 747476.22 431160.55 747786.74 431212.63 747456.67 431081.57 747526.52 431345.00 747835.31 431362.97 747655.77 431451.58 747867.62 431045.44 747543.72 431495.46 747437.87 431054.51 747870.46 431152.44 747600.59 431218.75 747719.14 431336.40 747545.46 431187.12 747510.35 431113.34 747802.46 431152.14 747765.89 431072.76 747858.27 431355.96 747472.97 431412.10 747595.48 431173.31 747700.93 431337.34 747573.40 431170.76 747864.35 431361.71 747456.10 431289.55 747798.47 431173.15 747515.20 431479.56 747859.47</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010139/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.5556</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>dr</egb:OFU>
          <egb:powierzchnia>0.6487</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:132"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_140_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>140</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G140" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>387830.92 599035.98 387908.44 598901.52 387941.28 598687.56 387959.42 598718.51 387670.76 598869.88 387642.61 598747.44 387886.81 598701.30 387750.48 599041.07 387806.41 599078.37 388102.86 598784.20 387796.10 598973.70 387734.49 599024.95 387957.83 598780.87 388018.87 599083.09 388024.22 598895.16 387730.96 598887.90 387878.83 599165.79 388017.14 598730.53 388092.04 599120.44 387959.49 599050.47 387985.11 598747.57 388074.07 598908.74 387763.95 598786.20 387887.63 598684.77 387877.91 598699.54 387920.52 598869.82 387776.66 598752.76 387650.86 598810.22 387956.77 598914.37 387752.94 598812.97 388006.19 598769.04 387688.86 599169.25 387795.07 598675.36</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_141_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>141</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.005.142/2</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G141" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>367628.31 571133.84 367517.75 571245.63 367691.64 571129.96 367494.45 571162.59 367434.64 571219.15 367758.53 571224.40</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010141/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9612</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Bz</egb:OFU>
          <egb:powierzchnia>0.2695</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:134"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_142_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>142</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0034.143/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G142" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>313455.49 759194.98 313289.25 759194.74 313312.05 759028.94 313108.31 759135.09 313297.37 759208.69 313409.31 759153.77 313388.50 759228.24 313424.69 759109.46 313244.02 759248.02 313440.68 759078.10 313160.75 759233.11 313250.58 758950.83 313111.48 759207.32 313219.99 759018.03 313156.89 758944.18 313369.56 759234.59 313580.00 759346.56 313262.49 759109.21 313120.33 759109.70 313570.78 758930.77 313237.54 759359.01 313279.41 758924.34 313378.79 759137.05 313425.27 759205.81 313586.63 759070.87 313114.76 759009.77 313471.01 759137.84 313434.12 759253.09 313249.88 759302.81 313357.16 758919.65 313484.86 759008.61 313605.17 759324.73 313161.67 758866.55 313190.26 758877.84 313202.14 759042.42 313115.30 759245.48 313364.17 759184.10 313576.66 759199.09 313309.40 758871.36 313266.57 759048.00 313541.31 759039.19 313390.49 758878.14 313448.26 758919.53 313255.38 758942.52 313403.97 758964.49 313251.22 759113.11 313538.33 758982.56 313518.65 759213.88</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010142/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8252</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ł</egb:OFU>
          <egb:powierzchnia>0.2010</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:135"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_143_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>143</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P143" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>431824.05 600052.58</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0012.143</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_144_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>144</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Będzin</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>188</egb:numerPorzadkowy>
      <egb:kodPocztowy>77-122</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_145_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>145</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P145" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>426402.62 650457.97</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.004.145</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_146_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>146</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Świętokrzyska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>88</egb:numerPorzadkowy>
      <egb:kodPocztowy>35-986</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_147_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>147</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0012.BUD.147</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G147" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>396669.25 568076.25 396658.30 568051.13 396351.94 568056.55 396497.64 568207.78 396642.53 568132.74 396291.43 568126.36</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:144"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_148_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>148</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>170</egb:numerPorzadkowy>
      <egb:kodPocztowy>90-554</egb:kodPocztowy>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_149_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>149</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Bz</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G149" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>378056.77 735013.33 378128.13 734801.12 378057.67 734929.72 378198.26 734800.30 378022.40 735005.14 378361.95 734894.39 377958.52 734606.27 378118.37 734681.36 377973.06 734869.13 378262.64 734568.74 378027.49 734530.35 378274.86 734722.26 378032.43 734769.62 378319.40 734837.31 378305.11 734724.75 378445.33 734543.75 378399.15 734911.32 378033.91 734794.01 378341.27 734676.89 378313.18 734680.72 378253.15 734898.50 378062.73 735003.91 378225.86 734638.99 377976.43 734567.33 378152.47 734690.09 378056.06 734777.77 378269.50 734978.54 378376.94 734780.74 378169.51 734560.83</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_150_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>150</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P150" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>331562.07 604720.93</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0027.150</egb:idPunktu>
      <egb:zrodloDanychZRD>7</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_151_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>151</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Łąkowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>21</egb:numerPorzadkowy>
      <egb:kodPocztowy>89-187</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_152_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>152</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P152" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>335139.49 560710.02</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0016.152</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_153_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>153</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0030.BUD.153</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G153" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>294819.20 613108.98 294762.17 612875.38 294654.30 613073.52 294651.24 612989.72 295023.09 612902.72 294989.45 613016.70 294843.10 613191.16 294881.23 613046.26</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:150"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_154_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>154</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Kraków</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Żółkiewskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>41</egb:numerPorzadkowy>
      <egb:kodPocztowy>63-921</egb:kodPocztowy>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_155_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>155</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0034.156/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G155" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>381525.64 581454.73 381708.00 581115.71 381478.28 581449.42 381590.05 581240.85 381829.47 581263.78 381816.53 581005.46 381568.22 581316.53 381938.14 581392.97 381738.14 581365.61 381624.56 581048.26 381674.89 581357.01 381893.45 581157.61 381560.78 581333.19 381878.78 581111.39 381918.49 581089.92 381619.58 581409.08 381556.55 581280.03 381811.55 581362.18 381548.92 581457.77 381551.04 581268.38 381545.29 581318.29 381575.46 581015.76 381885.92 581395.49 381483.85 581490.13 381458.53 581040.38 381817.08 581048.76 381856.91 581194.16 381610.02 581317.00 381734.75 581285.41 381921.29 581280.42 381793.24 581195.75 381730.00 581064.91 381848.07 581397.16 381687.00 581404.01 381582.82 581143.22 381724.26 581404.97 381809.35 581244.93 381522.04 581342.92 381645.40 581097.85 381672.89 581407.83 381450.85 581255.02 381902.58 581255.93 381512.87 581151.16 381759.79 581273.42 381818.56 581401.16 381523.67 581267.25 381889.71 581460.39 381453.57 581128.71 381455.62 581006.80 381861.72 581243.99 381817.99 581035.84</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010155/4</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8070</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.4067</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:148"/>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_156_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>156</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.003.BUD.156</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G156" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>332135.17 655779.96 332350.82 655447.81 332111.45 655390.80 332169.63 655606.69 332012.21 655346.20 331969.93 655538.90 332250.25 655535.42 332182.04 655695.91 332348.77 655599.35 332194.26 655650.28 332198.11 655495.13 332379.28 655429.11 332002.81 655431.70</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:153"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_157_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>157</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P157" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>331384.74 649927.67</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0036.157</egb:idPunktu>
      <egb:zrodloDanychZRD>6</egb:zrodloDanychZRD>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_158_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>158</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0039.BUD.158</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G158" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>262750.41 742860.26 263054.50 742794.77 262771.96 742493.02 262810.22 742887.74 262719.24 742674.95 262581.85 742846.32 262945.79 742646.48 262708.17 742768.34 262589.63 742830.03 262883.46 742611.91 262747.37 742494.60 263013.39 742755.90</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:155"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_159_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>159</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0033.BUD.159</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G159" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>340999.60 582232.91 341194.55 582039.67 341273.50 582256.94 341123.01 582087.54 341029.84 582271.35</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:156"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_160_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>160</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.006.161/7</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G160" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>262927.76 587024.89 263055.42 586993.50 263034.84 586753.12 262937.83 586612.90 262899.45 586710.29 262975.97 586906.73 262744.06 586667.34 263098.96 586889.04 262876.48 586739.30 262824.43 586589.16 263077.27 586617.45 263113.16 586940.74 263011.95 586845.34 262970.07 586705.06 262749.24 586774.97 263211.59 586568.51 262822.77 586650.66 262948.56 586976.72 262791.68 586671.66 262900.36 586891.87 262774.27 586843.98 262749.17 586626.66 263101.50 586820.74 262804.45 586761.73 263162.94 586984.18 263064.99 586721.80 262815.62 586670.02</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010160/0</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.7888</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.3731</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:153"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_161_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>161</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0032.BUD.161</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G161" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>410255.62 651007.64 409904.02 651414.21 410223.56 651048.77 410134.02 651117.49 410114.84 651290.72</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:158"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_162_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>162</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Oświęcim</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>16</egb:numerPorzadkowy>
      <egb:kodPocztowy>85-979</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_163_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>163</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P163" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>267403.64 708441.19</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.003.163</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_164_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>164</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.005.165/3</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G164" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>268202.36 649007.65 268317.24 648926.76 268532.05 649061.57 268558.62 649248.85 268545.04 648865.33 268352.59 648845.91 268230.02 649204.96 268374.12 648929.66 268516.89 648849.65 268213.02 649245.31 268243.70 648841.39 268296.32 648884.90 268247.35 648867.28 268133.52 649146.99 268444.01 649165.85 268402.33 649125.15 268475.06 648926.78 268283.08 649110.84 268436.50 649140.08 268207.44 649238.50 268516.39 649258.08 268098.87 649245.94 268526.43 648792.86 268226.26 648962.26 268320.90 649227.09 268542.10 649079.47 268523.43 648933.46 268516.27 649037.43 268537.92 649135.66 268183.91 648811.08 268170.22 649134.46 268525.13 649158.63 268101.13 648923.64 268291.66 648931.83 268283.42 649218.76 268314.50 649213.95 268506.79 648790.34 268414.96 649041.32 268116.34 648772.19 268128.36 648949.14 268202.87 649217.86 268213.72 648972.22 268488.30 648940.19 268167.74 648857.56 268235.59 649029.25 268483.38 649017.93 268570.66 649106.90 268184.52 649128.61 268152.25 648937.51 268152.77 649215.67</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010164/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.5672</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.2681</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:157"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_165_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>165</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0030.BUD.165</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G165" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>432547.66 587343.32 432405.99 587352.24 432698.56 587308.67 432566.74 587291.78 432772.19 587490.81 432505.95 587230.86 432776.19 587272.45 432768.28 587484.24 432717.97 587611.02</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:162"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_166_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>166</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0027.BUD.166</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G166" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>253109.53 633876.90 253307.79 633813.14 253156.86 633900.40 253096.12 633699.48 253328.04 633968.07 253462.85 634012.00 253149.44 633903.46 253099.60 633848.27 253071.47 633640.08 253087.19 633781.71 253280.46 633892.69 253380.57 633778.80 253421.12 633765.64 253093.96 633934.93 253482.24 634024.10 253379.84 633751.53 253112.12 633689.94</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:163"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_167_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>167</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>dr</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G167" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>431444.62 676275.66 431380.70 675886.45 431490.68 676056.28 431346.75 676011.11 431429.82 676051.31 431458.70 675981.23 431345.96 676319.30 431241.27 676160.31 431520.60 676368.68 431492.76 676135.62 431368.79 676340.90 431581.53 676096.31 431637.69 676313.43 431657.24 676334.15 431611.52 675955.43 431240.20 675933.94 431573.27 676088.39 431640.98 676358.55 431560.86 676206.45 431487.53 676111.67 431427.66 675902.85 431587.02 675990.62 431255.69 675971.90 431231.59 676181.93 431291.46 676322.90 431203.57 676133.98 431304.41 676327.96 431300.28 675917.24 431495.32 676292.12 431189.12 676043.62 431444.57 675931.94 431556.04 676268.74 431458.34 676214.03 431195.14 676327.44 431631.50 676019.16 431506.71 675925.89 431575.29 676266.32 431543.61 676247.69 431468.12 676251.34 431532.85 676309.85 431424.07 676374.47 431199.95 676068.21 431396.94 676186.72 431550.81 676264.65 431331.05 676179.00 431369.81 675951.17 431669.21 675886.93 431579.25 676255.94 431181.11 675975.63 431298.77 676294.80 431515.01 676120.53 431572.59 676006.34 431244.41 675993.16 431559.00 676281.06 431403.43 676105.19 431230.68 676120.18 431368.10 675921.59 431217.29 675955.52 431357.62 676035.79 431211.26 675942.73 431444.94 676017.69 431310.05 676331.21 431349.42 675969.79 431629.30 675913.93 431572.72 676034.46 431481.00 675955.57 431622.12 676302.86 431195.24 675983.01 431430.99 676031.37 431263.42 676149.83 431386.14 676335.34 431650.55 676002.34 431644.71 676354.54 431305.42 676137.71 431410.88 676274.91 431607.56 676266.15 431280.34 676012.41 431467.16 676030.35 431232.94 676065.85 431277.26 675900.39 431296.87 676332.22 431563.68 676342.19 431190.94 676102.34 431575.67 676352.92 431662.43 675967.42 431636.43 676329.59 431309.40 676191.52 431411.35 676325.42 431412.88 676312.14 431604.86 676242.30 431589.88 675943.23 431186.37 675887.91 431289.06 676269.07 431195.62 676135.18 431293.25 676003.73 431450.71 676315.43</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_168_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>168</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ł</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G168" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>399069.92 709832.92 399164.43 709665.31 399162.66 709813.58 399056.74 709849.94 398966.25 710065.29 399068.86 709753.76 398818.49 709948.96 399150.88 710138.65 399214.38 709993.98 398948.99 709852.88 399036.50 709775.30 399101.00 710061.21 399053.05 710070.83 399081.45 710152.87 398919.48 710099.48 399091.02 710052.34 399066.38 709726.14 398880.27 710157.74 399242.85 710027.34 398845.17 710019.30 399252.17 709845.63 399209.99 709751.38 398911.86 709781.47 399045.33 709833.83 399140.64 709668.78 398815.63 710088.73 399190.81 709971.32 399160.19 710098.51 398934.25 709782.43 398898.88 710016.68 399131.08 710073.09 399219.05 710006.17 399191.29 709922.50 398991.14 710061.41 399192.62 710145.55 399184.41 709670.96 398968.84 709897.46 399037.14 709872.15 398856.17 710100.51 399097.06 710023.35 399046.07 709681.65 399003.81 709992.86 399152.36 710069.44 399250.93 709881.21 399078.45 709801.29 399257.60 710002.54 399243.82 709947.63 399098.13 709696.10 398960.53 709840.73 398970.58 710096.22 398993.71 710056.28 399059.18 709837.25 399223.47 709975.29 399084.85 709949.23 398825.48 710068.52 398990.75 709682.00 398940.33 709883.53 399170.68 709865.12 398951.40 709933.09 398987.86 709855.32 398963.73 710141.73 399036.37 709950.73 398951.84 710014.72 399022.78 709713.22 399140.57 710067.51 399113.44 709747.65 399176.86 709699.91 398891.28 709771.57 398979.85 709830.54 399153.62 709702.44 399039.04 709673.62 399082.80 709729.24 399247.31 710086.19 399280.91 709732.12 399007.77 709981.89 399089.84 710124.86 399071.26 709863.52 398958.55 709979.54 398935.28 709799.43</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_169_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>169</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ls</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G169" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>341512.61 630931.46 341572.14 630962.54 341464.29 631149.93 341679.37 631163.24 341806.96 630934.89 341834.37 631087.21 341871.04 631189.98 341731.10 631012.11 341518.20 631099.45 341575.30 631143.44 341457.72 631269.76 341876.73 631192.96 341846.87 631119.99 341650.72 630942.65 341647.34 631248.33 341505.76 631101.64 341725.69 631109.94 341874.83 631342.75 341463.57 631022.08 341507.30 631259.15 341528.87 631247.41 341624.90 631356.62 341587.92 631251.55 341444.01 631371.60 341757.18 631189.67 341454.83 631194.64 341697.77 631236.67 341823.29 631420.34 341516.47 630963.07 341700.65 631236.91 341656.84 631126.96 341432.33 631004.79 341597.94 631152.79 341410.40 631236.57 341424.89 631415.18 341808.52 631085.54 341682.88 631417.02 341522.07 630983.40 341868.91 630944.22 341872.79 631016.56 341803.40 631191.91 341435.80 631401.52 341684.27 631261.45 341661.63 630934.69 341670.92 630998.52 341405.37 630971.21 341601.94 631163.23 341859.49 631342.61 341874.17 631413.45 341399.95 631082.35 341544.57 631141.39 341405.61 631155.59 341472.03 631098.80 341572.44 630987.17 341461.45 631152.75 341718.12 631313.84 341718.50 631288.78 341767.38 631394.40 341745.73 631296.90 341842.48 631357.04 341447.22 631267.02 341685.65 631286.54 341612.40 631242.66 341474.94 631021.83 341724.84 631402.66 341422.24 631190.95 341674.22 631180.02 341819.99 631371.07 341697.23 631133.30 341742.94 631239.19 341696.82 631220.76 341433.61 631401.05 341660.91 631331.17 341537.99 630936.12 341622.40 630981.16 341809.29 631254.86 341395.23 631178.04 341815.99 630926.28 341530.28 631326.29 341513.15 631251.53 341858.06 631131.63 341645.16 631030.58 341647.35 631380.52</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_170_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>170</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Łódź</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Kościuszki</egb:nazwaUlicy>
      <egb:numerPorzadkowy>20</egb:numerPorzadkowy>
      <egb:kodPocztowy>70-479</egb:kodPocztowy>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_171_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>171</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>128</egb:numerPorzadkowy>
      <egb:kodPocztowy>86-167</egb:kodPocztowy>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_172_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>172</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P172" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>384184.90 651733.95</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0023.172</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_173_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>173</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0019.174/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G173" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>343768.47 634079.31 343860.88 634127.48 343745.19 633849.85 343613.51 633967.74 343782.03 633962.62 343861.82 634129.02 343677.72 634039.63 343613.48 633956.19 343832.76 634018.63 343807.56 634212.04 343827.96 634065.36 343836.60 634043.48 343881.85 633920.58 343651.37 634116.06 343517.11 634029.46 343785.76 634214.76 343832.39 634166.87 343561.27 634155.67 343798.36 634068.03 343707.72 634021.16 343539.64 633885.79 343843.36 633798.53 343784.82 633744.51 343855.89 633856.08 343518.26 634117.90 343496.20 633857.45 343515.30 633921.79 343655.23 633859.49</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010173/4</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.9135</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.6603</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:166"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_174_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>174</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P174" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>436143.41 587043.43</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.009.174</egb:idPunktu>
      <egb:zrodloDanychZRD>3</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_175_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>175</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0011.BUD.175</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G175" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>405123.77 723765.65 405054.32 723925.50 404879.21 723781.56 405216.68 723671.19 405220.00 724121.96 405140.08 724008.95 404841.59 723801.26 405138.21 723811.51 404956.43 724058.22 405259.59 723857.15</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:172"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_176_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>176</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0013.177/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G176" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>265561.71 676284.12 265675.24 676333.44 265459.90 676525.02 265536.44 676095.29 265423.62 676451.17 265857.67 676380.82 265858.72 676223.39 265488.41 676398.56 265647.76 676416.14 265699.96 676360.29 265496.95 676209.77 265773.75 676266.71 265720.51 676101.63 265704.97 676228.69 265673.18 676118.62 265581.26 676421.40 265542.15 676267.03 265407.91 676212.14 265586.98 676197.81 265850.93 676116.33 265457.45 676150.36 265667.17 676537.43 265484.45 676469.84 265458.80 676427.50 265609.59 676289.80 265650.91 676357.05 265710.07 676060.69 265681.75 676548.51 265645.89 676416.26 265844.23 676357.82 265718.23 676138.37 265599.11 676440.54 265437.68 676364.58 265641.99 676331.05 265560.58 676523.66 265673.23 676193.06</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010176/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.4817</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>W</egb:OFU>
          <egb:powierzchnia>0.8389</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:169"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_177_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>177</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0040.BUD.177</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G177" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>348229.19 632925.40 347807.31 632953.08 348163.42 633102.83 347846.29 633118.21 348158.25 632975.93 348054.20 633002.19 347833.22 632754.94 347889.81 632788.39</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:174"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_178_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>178</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0024.BUD.178</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G178" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>329910.29 595076.93 330020.90 594784.81 330102.53 595131.61 330268.44 594976.49 329927.75 594883.66 330165.09 595023.06 330280.38 594899.51 330037.05 595130.73 329983.06 594962.38 330198.85 595160.86 329948.48 594725.12 329927.38 594988.42</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:175"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_179_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>179</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Oświęcim</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Grzybowa</egb:nazwaUlicy>
      <egb:numerPorzadkowy>36</egb:numerPorzadkowy>
      <egb:kodPocztowy>54-823</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_180_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>180</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P180" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>294331.98 642733.14</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0017.180</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_181_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>181</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Nowy Sącz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Żółkiewskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>134</egb:numerPorzadkowy>
      <egb:kodPocztowy>41-701</egb:kodPocztowy>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_182_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>182</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P182" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>252145.26 699536.71</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0024.182</egb:idPunktu>
      <egb:zrodloDanychZRD>8</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_183_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>183</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Kraków</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Żółkiewskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>139</egb:numerPorzadkowy>
      <egb:kodPocztowy>38-241</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_184_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>184</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0033.185/6</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G184" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>408807.69 670092.79 408890.44 670030.57 408878.72 669856.99 408928.86 670194.44 408630.07 670045.42 409055.89 669832.83 408665.86 670233.71 408717.21 669807.90 409068.59 669785.77 408713.64 669816.94 408593.12 670054.72 408882.56 670179.24 408799.50 669817.14 408896.49 670082.69 409043.13 670000.20 409018.86 670093.97 408940.59 670030.33 408778.64 670127.61 408829.09 670037.74 408988.14 669809.29</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010184/0</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.6816</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.9771</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:177"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_185_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>185</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0021.BUD.185</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G185" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>284298.94 725767.45 284544.65 725758.08 284289.33 725742.69 284285.99 725653.76 284469.90 725876.82 284313.06 725704.49 284661.97 725567.55 284356.03 726035.87 284340.98 725773.63 284293.08 725695.61 284463.54 725920.09 284596.00 725662.08 284683.94 726012.18 284224.83 725891.76 284249.26 725785.56</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:182"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_186_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>186</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P186" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>426015.25 647940.12</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0038.186</egb:idPunktu>
      <egb:zrodloDanychZRD>5</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_187_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>187</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P187" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>400802.30 609448.73</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.005.187</egb:idPunktu>
      <egb:zrodloDanychZRD>1</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_188_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>188</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P188" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>414815.43 629485.80</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0017.188</egb:idPunktu>
      <egb:zrodloDanychZRD>6</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_189_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>189</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P189" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>424895.72 684538.86</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0021.189</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_190_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>190</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0037.BUD.190</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G190" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>243120.04 692821.72 243201.06 692754.33 243557.78 692886.23 243453.06 693058.21 243305.17 693089.81 243155.23 692690.41 243308.96 692832.27 243254.21 692836.93 243202.18 692792.63 243097.10 692970.41 243401.55 692918.59 243576.48 692641.46 243132.30 692969.73 243329.27 692922.60 243429.00 692933.36</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:187"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_191_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>191</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G191" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>357417.51 684610.55 357036.13 684562.00 357286.99 684911.75 357256.58 684744.67 357256.79 684732.97 357283.71 684691.89 357119.31 684689.80 357463.11 684861.44 357421.86 684725.80 357189.05 684565.92 357078.83 684768.10 357297.39 684746.69 357463.12 684672.23 357232.79 684635.69 357200.37 684660.85 357445.65 684653.42 357077.10 684729.02 357060.13 684863.58 357392.73 684680.47 357397.00 684588.42</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_192_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>192</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.006.BUD.192</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G192" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>265295.48 584612.63 265383.65 584865.37 265306.02 584553.50 265403.60 584534.62 265470.61 584423.82 265248.99 584524.22 265514.04 584477.59 265217.23 584822.25 265349.68 584873.02 265566.25 584447.58 265503.85 584466.74 265304.70 584873.40 265292.44 584584.71 265279.53 584500.61 265535.45 584707.68</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:189"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_193_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>193</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>194</egb:numerPorzadkowy>
      <egb:kodPocztowy>88-518</egb:kodPocztowy>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_194_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>194</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P194" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>385650.20 582856.79</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0021.194</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_195_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>195</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.008.BUD.195</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G195" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>391733.74 570667.97 392030.20 570452.99 391839.65 570260.77 391688.65 570500.74 391726.12 570343.25 391997.36 570592.93 392073.81 570479.79 391814.99 570315.11 391988.06 570410.51 391777.52 570317.95 391992.03 570345.04 391737.54 570299.33</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:192"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_196_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>196</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P196" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>254945.59 696961.93</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.006.196</egb:idPunktu>
      <egb:zrodloDanychZRD>9</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_197_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>197</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P197" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>360989.02 752440.11</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0032.197</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_198_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>198</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0028.199/3</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G198" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>357521.70 743477.19 357172.60 743508.97 357150.63 743471.32 357413.02 743197.74 357086.17 743527.17 357106.76 743168.31 357233.42 743516.69 357097.03 743088.69</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010198/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.7112</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.3908</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:191"/>
      <egb:uwagi>Opis &quot;zgodny&quot; z operatem &lt;nr 12/2016&gt;</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_199_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>199</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P199" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>240947.31 746661.41</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0038.199</egb:idPunktu>
      <egb:zrodloDanychZRD>4</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_200_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>200</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0018.BUD.200</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G200" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>311211.29 668302.21 310885.95 668237.24 310986.49 668287.47 311045.56 668439.67 311042.14 668056.73 310805.00 667993.00 311228.00 667983.86 310786.44 667951.78 310997.38 667948.05 310996.05 668355.39 310860.97 667949.95 311120.54 668318.23</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:197"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_201_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>201</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0022.202/5</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G201" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>378989.95 720350.20 378729.28 720533.30 378976.33 720309.98 378793.04 720331.28 378783.20 720708.14 379185.66 720324.89 378727.91 720705.46 379008.40 720507.45 378805.46 720329.52 379115.45 720691.09 379042.07 720605.22 378853.92 720456.54 378876.98 720347.88 378799.98 720327.73 378964.81 720778.42 378776.27 720755.71 379035.87 720447.54 379006.51 720606.22 378928.89 720794.39 379014.26 720677.52 379156.26 720711.68 378724.75 720539.50</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010201/2</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8027</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.9021</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:194"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_202_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>202</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0032.203/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G202" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>314205.22 590778.99 314010.12 590726.97 314103.44 590922.76 313899.68 590960.65 314236.93 590761.99 314168.54 590970.77 314042.21 591081.04 314076.38 590592.55 314167.43 590910.00 313915.95 590835.99 314260.77 590634.94 313949.72 590747.08 314218.79 590678.83 314160.20 590669.14 313884.48 591014.96 313889.87 590891.53 314262.85 590835.46 314256.06 590888.04 314214.09 590925.00 314277.57 590726.82 314322.09 590635.84 313964.67 590804.45 314103.11 590847.55 314153.06 590908.51 314061.19 591068.72 314263.80 590587.65 314218.67 590879.30 314380.16 590656.38 314193.59 590989.11 314279.85 590812.25 314348.95 590701.56 313888.72 590867.52 314041.32 590882.87 314040.40 591022.39 314276.46 590731.15 314104.91 590582.27 314193.96 590605.72 314283.02 590709.70 314094.11 590677.10 314176.58 591039.15 314269.17 591081.94 314141.01 590871.74 313908.94 591059.86 314233.24 590867.09 313971.83 590715.18 314035.34 590725.40 314105.72 590785.63 314095.73 590798.27 313991.45 590810.03 314034.02 590845.17 314028.65 590630.11 313898.57 590954.16 314020.65 590703.13 314160.13 591056.11 314109.18 591066.82 314304.44 590706.96 314371.79 590717.68 313935.71 591004.10</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010202/5</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.5099</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.4923</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:195"/>
      <!-- obiekt sprawdzony ręcznie -->
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_203_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>203</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0037.204/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G203" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>343708.09 640536.54 343759.99 640658.84 343832.48 640580.93 343946.32 640509.03 343807.61 640693.02 343829.65 640211.31 343890.99 640332.67 343930.95 640631.15 344062.11 640355.37 344050.02 640584.66 344066.12 640682.10 344104.72 640328.06 343762.10 640262.06 343907.58 640333.09 343815.07 640697.68 343675.78 640542.75 344163.50 640570.44 344056.14 640661.15 343952.35 640668.43 343997.93 640260.01 343702.37 640286.83 343691.74 640314.46 344140.04 640608.57 344144.75 640369.23 343687.89 640395.54 344026.44 640564.42 343927.05 640564.36 343939.74 640387.61 343987.30 640221.33 344106.56 640401.33 343954.81 640308.12 343870.01 640390.28 343735.58 640665.47 343758.35 640504.95 343992.29 640451.36 343948.26 640304.92 343816.61 640491.88 343929.31 640285.67 343714.42 640465.23 344169.03 640250.88 343949.13 640438.03 343682.16 640649.04 344147.30 640297.54 343807.57 640319.18 344131.66 640286.10 344100.99 640451.41 343879.26 640630.66</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010203/0</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.1559</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>dr</egb:OFU>
          <egb:powierzchnia>0.2291</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:196"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_204_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>204</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P204" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>408185.08 621733.25</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0028.204</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_205_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>205</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G205" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>428742.12 621671.10 428907.16 621570.99 428484.17 621406.41 428791.17 621569.08 428586.87 621597.70 428764.19 621526.07 428642.12 621452.47 428482.89 621607.38 428760.17 621310.27 428767.97 621432.86 428644.26 621430.13 428587.87 621701.69 428651.09 621327.19 428898.04 621531.02 428566.32 621675.88 428506.37 621413.77 428637.80 621793.27 428698.63 621572.20 428774.44 621419.73 428790.97 621666.55 428544.11 621714.81 428861.91 621421.22 428805.26 621421.16 428462.32 621789.58 428586.95 621646.56 428621.27 621753.33 428925.57 621638.21 428879.90 621634.71 428536.17 621607.38 428580.04 621396.68 428468.41 621782.88 428914.69 621313.31 428490.70 621320.99 428619.04 621539.41 428843.35 621678.88 428523.90 621320.33 428550.75 621432.05 428829.38 621299.02 428472.41 621517.25 428561.95 621529.68 428679.81 621301.53 428520.70 621558.96 428768.77 621493.62 428776.94 621416.01 428494.71 621549.66 428775.40 621434.94 428530.15 621377.85 428549.01 621598.66 428623.44 621589.40 428544.93 621502.92 428808.77 621707.12 428948.82 621479.81 428878.54 621750.59 428636.02 621654.76 428574.93 621627.47 428716.37 621722.94 428837.19 621603.89 428865.86 621516.48 428518.63 621535.81 428817.98 621621.65 428700.20 621499.68 428616.66 621576.72 428844.48 621657.75 428648.90 621651.83 428531.56 621475.27 428853.38 621499.61 428938.46 621430.10 428644.84 621401.61 428640.33 621784.35 428874.76 621764.42 428810.45 621389.75 428840.64 621504.91 428829.88 621329.27</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_206_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>206</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.005.BUD.206</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G206" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>398706.81 619483.67 398569.25 619774.32 398659.06 619365.58 398650.06 619542.54 398979.74 619605.44 398892.86 619666.52 398511.46 619771.28 398496.65 619378.28 398536.31 619403.37 398668.78 619814.04 398541.13 619498.58 398817.59 619662.90 398881.81 619476.71 398985.91 619421.49 398544.48 619821.38 398820.46 619404.41 398535.08 619737.50 398531.91 619737.32 398891.47 619597.16 398667.05 619404.65</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:203"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_207_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>207</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0018.BUD.207</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G207" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>283841.72 638190.33 283865.15 638336.33 283555.46 638124.93 283542.36 638125.85 283596.90 638481.93 283801.70 638463.64 283563.26 638221.34 283661.09 638161.91 283672.94 638460.82 283925.13 638291.23 283686.72 638262.42 283854.96 638135.54 283485.51 638522.15 283540.99 638407.58 283905.01 638037.58</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:204"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_208_2016-03-13T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>208</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Poznań</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Wąska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>10</egb:numerPorzadkowy>
      <egb:kodPocztowy>92-239</egb:kodPocztowy>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_209_2016-03-14T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>209</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G209" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>358975.13 560754.51 358640.53 560775.56 358938.01 560875.43 358844.03 561100.07 358938.52 560893.55 359084.26 561167.69 358901.37 560879.70 359073.76 560934.65 358882.54 560918.78 359050.66 560952.19 359080.10 560995.79 358787.59 560828.88 358786.33 561113.22 358809.35 560833.30 358862.34 560719.74 358839.50 561039.18 358805.78 560863.31 358875.97 560860.21 359068.27 560851.49 359079.07 560836.59 358861.43 560925.22 358872.61 560801.11 359056.20 560750.39 358654.23 561059.74 359063.42 561103.66 358654.81 560816.85 358873.34 561110.03 358859.95 560858.38 359010.79 560864.30 358845.37 560773.60 358796.35 560957.65 358821.69 561034.49 359054.93 561015.20 358829.29 560931.21 359004.59 560879.54 358824.05 560758.20 358943.06 560823.34 358822.94 561012.49 359096.12 560809.93 358730.09 560846.81 358909.30 560724.49 358935.66 560730.47 358736.22 561013.49 358683.59 561042.71 358944.12 561021.29 359034.70 560922.42 358724.35 561063.91 359054.78 560882.27 358767.29 561094.13 358646.72 561078.67 358802.66 560970.58 358722.23 561105.81</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_210_2016-03-15T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>210</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>B</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G210" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>337442.24 659400.79 337377.52 659356.51 337352.02 659369.42 337271.51 659384.78 337116.78 659513.10 337132.30 659459.82 337393.54 659559.65 337312.06 659780.20 336998.52 659550.67 337104.19 659421.59 337171.53 659644.56 337136.36 659511.07 337279.03 659373.27 337193.01 659581.80 337249.53 659376.22 337103.15 659789.48 337096.81 659425.86 337295.75 659796.58 337282.54 659821.77 337019.84 659844.01 337387.76 659775.36 337265.26 659571.29 337226.23 659450.87 337229.76 659582.61 337390.79 659372.97 337293.88 659392.42 337202.76 659475.92 336968.70 659476.46 337394.03 659388.00 337350.69 659424.25 336982.32 659596.16 337416.99 659471.90 337143.27 659479.12 337043.66 659521.90 337224.98 659754.09 337354.20 659417.25 337044.74 659707.57 337001.86 659823.13 337121.27 659607.20 337031.42 659663.65</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_211_2016-03-16T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>211</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Zgierz</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Źródlana</egb:nazwaUlicy>
      <egb:numerPorzadkowy>24</egb:numerPorzadkowy>
      <egb:kodPocztowy>18-253</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_212_2016-03-17T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>212</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Żywiec</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Pańska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>87</egb:numerPorzadkowy>
      <egb:kodPocztowy>63-949</egb:kodPocztowy>
      <!-- obiekt sprawdzony ręcznie -->
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_213_2016-03-18T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>213</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G213" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>364868.26 722554.12 364827.01 722680.71 365069.10 722623.58 365296.53 722554.21 365240.52 722548.65 364854.21 722542.85 365023.74 722948.55 365109.06 723018.04 365032.80 722993.74 365096.25 722642.72 364836.39 722847.11 365305.42 722792.28 364888.68 722674.46 365159.38 722670.79 365132.90 722647.88 365200.10 722600.94 365235.04 722935.78 364839.95 722942.52 364820.33 722776.33 364960.31 722746.30 365065.62 722708.34 365249.99 722555.74 365018.78 722708.35 364871.71 723013.68 364906.89 722622.51 364826.63 722596.99 364875.23 722697.96</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_214_2016-03-19T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>214</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0013.215/9</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G214" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>291812.64 722843.43 291894.38 722893.73 292101.84 722635.57 292185.84 722832.12 291829.57 722749.92 291731.02 722673.77 292093.70 722725.85 291806.36 722778.69 291752.28 722662.82 291837.61 722632.91 292004.46 722626.14 291879.92 722670.07 292118.50 722754.09 291721.09 722943.05 292102.62 722682.50 292131.29 722921.72 292083.91 722804.68 291791.60 723028.24 291967.57 722988.57 292206.31 722944.42 291875.91 722805.85 291901.74 722744.22 292007.11 722744.40 292129.68 722753.82 291744.43 723046.12 291862.21 722609.46 292113.11 722692.71 292113.71 722649.50 291764.30 722680.34 291782.25 722938.09 292011.20 722887.86 291891.08 722831.17 292091.27 722928.05 291900.65 722919.61 292167.27 722633.53 292170.21 723016.60 291843.13 722838.97 291772.55 723019.22 291799.92 722653.72 291822.32 722625.63 292068.04 722979.46 291817.62 722919.91 292161.74 722612.06 292152.32 723013.87 292169.84 723004.97 291965.31 722582.43 291876.85 722630.82 292164.68 722994.24 292109.88 722752.74 292052.86 722836.67 291829.79 723039.38</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010214/7</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8647</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>R</egb:OFU>
          <egb:powierzchnia>0.3968</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:207"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_215_2016-03-20T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>215</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ps</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G215" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>374974.09 633083.26 374902.83 633165.74 375097.23 633025.02 374888.88 632846.35 374843.37 633182.99 374728.44 633166.44 374882.14 633086.49 374880.72 632845.01 374748.59 632915.34 374783.05 633095.12 375094.71 633220.58 374679.38 633188.88 374923.16 633205.58 374908.73 632849.69 375155.53 633051.23 375031.19 632828.16 374993.49 632828.33 374708.14 632963.07 375044.77 633234.24 374797.23 633089.52 375015.04 633156.93 374987.44 632825.00 374771.87 633105.50 375074.48 633061.17 375142.67 632877.13 374827.35 633184.20 374934.85 632812.17 374776.90 633099.50 374679.81 632994.38</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_216_2016-03-21T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>216</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P216" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>304631.53 677159.59</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0014.216</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PunktGraniczny gml:id="PL.PZGiK.1465.EGIB_217_2016-03-22T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>217</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:geometria>
        <gml:Point gml:id="P217" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:pos>293997.30 694723.89</gml:pos>
        </gml:Point>
      </egb:geometria>
      <egb:idPunktu>146501_1.0028.217</egb:idPunktu>
      <egb:zrodloDanychZRD>2</egb:zrodloDanychZRD>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_PunktGraniczny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_218_2016-03-23T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>218</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>R</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G218" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>257309.38 728107.07 257231.88 728145.23 257303.37 728046.62 257321.44 728359.27 257308.18 728092.68 257438.89 728205.91 257443.25 727911.83 257481.49 728245.19 257248.11 728085.58 257183.87 727987.63 257371.29 727950.44 257050.89 728158.43 257351.12 727950.42 257189.33 728056.28 257229.25 728177.56 257437.18 728388.79 257445.40 728249.01 257456.81 728256.28 257080.58 727970.80 257180.31 728241.50 257494.10 727961.53 257201.19 728218.15 257139.66 728317.02 257177.21 728385.15 257386.69 728033.99 257373.12 727911.07 257445.82 728193.20 257529.80 727936.35 257127.98 728012.92 257109.26 728301.06 257435.76 728315.86 257117.40 728035.73 257399.62 728030.67</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_219_2016-03-24T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>219</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ł</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G219" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>320440.53 650905.71 320410.00 651063.22 320764.00 651130.71 320616.30 651171.02 320491.04 650806.03 320790.50 651202.56 320524.58 651159.57 320658.47 650903.55 320510.99 650825.43 320764.85 651035.36 320700.30 651098.53 320741.59 650876.06 320373.58 651223.04 320709.80 651221.54 320502.08 651082.21 320395.90 651264.11 320765.04 651213.69 320711.28 650940.51 320637.07 651084.39 320683.41 650884.21 320423.41 651114.50 320804.43 651138.88 320618.44 651084.61 320774.92 651030.62 320574.58 650911.49 320781.35 651147.62 320347.89 650848.35 320457.64 651281.18 320577.25 650924.01 320536.41 651194.60 320501.59 651063.50 320718.11 651107.75 320328.26 650843.81 320650.80 651123.41 320809.67 650808.79 320476.32 651232.04 320792.53 651193.64 320642.08 651208.28 320671.11 650988.84 320764.20 651272.82 320345.85 651156.84 320369.18 651252.20 320747.12 650830.85 320678.05 651117.46 320776.38 651197.19 320809.89 650953.86 320763.60 650953.80 320579.45 651112.61 320525.13 650807.12 320809.25 651286.50 320446.94 650894.71 320359.16 650824.82 320661.97 651210.19 320377.63 651078.01 320524.90 650881.13 320354.71 651234.37 320432.81 651165.47 320460.50 651272.64 320614.26 650986.73 320443.62 651236.28 320656.89 651188.02 320794.80 651275.37 320369.08 650817.90 320527.93 651291.08 320480.74 650839.12 320790.20 651228.25 320597.67 651201.08 320605.40 651280.36 320336.00 651262.09 320501.73 651135.99 320587.18 651047.11 320732.80 650838.32 320671.55 650836.22 320623.88 651103.76 320436.72 651097.02 320356.02 651176.01 320608.72 650828.98 320400.10 650818.73 320553.57 650991.02 320714.32 650812.58 320629.34 650991.73 320436.47 651143.64 320419.97 651186.03 320526.53 650838.60 320677.17 650982.08 320818.45 651150.86 320727.62 651020.10 320476.40 651246.30 320746.31 650811.95 320450.65 650875.70 320542.74 651038.10 320391.94 651279.94 320776.85 650935.56 320396.70 651222.45 320572.93 650976.04 320778.47 651223.51 320648.86 651053.11 320815.43 651147.20</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_220_2016-03-25T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>220</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0024.221/4</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G220" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>305696.02 634299.14 305355.02 634278.02 305535.30 634392.93 305657.70 634569.68 305447.88 634593.59 305622.53 634286.67 305666.27 634341.71 305421.18 634300.94 305370.68 634512.31 305752.47 634353.88 305309.22 634459.59 305336.30 634434.08 305428.28 634363.59 305694.41 634286.53 305656.17 634327.38 305399.07 634502.87 305677.24 634602.43 305585.57 634402.50 305387.76 634681.35</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010220/6</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.7316</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ls</egb:OFU>
          <egb:powierzchnia>0.6544</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:213"/>
      <egb:uwagi>Granica ustalona według stanu władania</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_221_2016-03-26T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>221</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Łódź</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>151</egb:numerPorzadkowy>
      <egb:kodPocztowy>49-979</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_222_2016-03-27T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>222</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.007.223/3</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G222" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>282886.08 650687.09 282461.57 651064.13 282806.62 650848.45 282522.50 651159.40 282833.33 650671.62 282892.29 650928.61 282626.77 651140.39 282868.85 651156.05 282551.42 650779.21 282505.24 650857.36 282802.93 651167.10 282457.10 650706.72 282801.23 650834.69 282689.03 651130.14 282444.69 650846.70 282412.98 650673.07 282682.10 651156.36 282870.77 651019.13 282771.93 650858.00 282824.95 651066.72 282772.29 650910.38 282848.32 650888.91 282530.45 650940.79 282732.22 650804.01 282492.69 651168.23 282897.62 650781.04 282799.23 650871.23 282647.29 650997.44 282591.11 650784.81 282414.31 650981.43 282543.96 650924.60</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010222/4</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.1783</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>dr</egb:OFU>
          <egb:powierzchnia>0.9458</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:215"/>
      <egb:uwagi>Budynek mieszkalny jednorodzinny, ściany murowane</egb:uwagi>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_223_2016-03-28T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>223</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Pańska</egb:nazwaUlicy>
      <egb:numerPorzadkowy>96</egb:numerPorzadkowy>
      <egb:kodPocztowy>79-841</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_224_2016-03-01T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>224</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Ł</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G224" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>306506.80 565580.95 306788.21 565274.77 306661.18 565642.18 306624.71 565351.58 306689.60 565617.17 306580.80 565421.90 306470.41 565541.04 306784.62 565456.70 306702.15 565700.55 306339.31 565657.66 306673.24 565691.46 306440.62 565417.79 306513.64 565244.06 306489.58 565505.73 306454.81 565659.99 306600.27 565222.13 306728.20 565295.81 306825.50 565513.43 306591.44 565547.90 306596.01 565329.99 306344.77 565582.29 306381.76 565228.90 306576.50 565229.08 306436.03 565495.26 306342.01 565584.56 306596.11 565278.30 306633.53 565359.99 306512.91 565437.20 306822.70 565268.62 306692.22 565558.15 306557.67 565453.85 306427.91 565336.72 306820.89 565678.86 306743.17 565259.32</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_225_2016-03-02T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>225</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.008.BUD.225</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G225" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>373620.38 725538.82 373780.83 725241.04 373604.86 725453.75 373590.43 725161.47 373893.39 725483.14 373898.63 725373.97 373969.80 725328.28 373613.31 725447.15 373839.31 725400.39 373935.44 725214.51 374008.79 725178.75 373544.52 725434.10 374009.24 725229.17 373610.82 725491.59 374024.84 725111.96 373823.17 725236.52 373908.70 725129.31</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:222"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_226_2016-03-03T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>226</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0038.BUD.226</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G226" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>283811.50 572547.49 284178.53 572399.05 284085.61 572351.44 283944.71 572302.29 284182.27 572506.55 284153.18 572511.93 283812.29 572227.74 283738.11 572329.51 283877.62 572374.65</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>2</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:223"/>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_227_2016-03-04T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>227</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0013.228/2</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G227" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>294919.95 655046.88 295089.05 654707.87 294803.86 654755.98 295190.20 654911.45 295104.58 654694.98 295280.69 654657.17 294991.94 654744.19 294934.16 655073.34 295201.53 655013.55 295004.96 654845.94 294980.56 654900.68 295128.70 654916.47 294839.98 654943.51 295014.01 654700.74 294911.51 654843.92 295031.86 654718.07 295134.52 654988.39 294951.81 655105.88 294935.03 654690.65 295292.10 654977.21 295136.69 654865.04 295130.62 654904.60 295100.41 654683.57 294806.66 655006.07 294928.38 654961.87 294944.91 655044.80 295127.52 655072.61 295286.85 654748.22 294906.59 654675.34 295143.71 654998.45 295259.78 655017.67 295067.63 654906.13 295107.98 654638.98 295010.24 654913.16 294868.59 654954.09 295032.38 655046.97 295223.43 654949.60 295210.44 655122.97 295059.08 655019.25 294907.17 654972.98</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010227/9</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.8984</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>R</egb:OFU>
          <egb:powierzchnia>0.4323</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:220"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_228_2016-03-05T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>228</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0038.BUD.228</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G228" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>431236.03 609470.39 431061.23 609854.75 431165.08 609811.62 431306.09 609399.02 431269.35 609677.60 431349.60 609495.14 431025.86 609435.22 431469.09 609762.59 431270.90 609530.29 431088.66 609465.29 431267.32 609718.11 431425.09 609435.70 431215.55 609735.55 431152.87 609414.67 431105.25 609538.53 431448.19 609581.99 431354.77 609674.21 431344.73 609786.07 431204.39 609513.43 431092.12 609662.81</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:225"/>
      <!-- obiekt sprawdzony ręcznie -->
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_229_2016-03-06T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>229</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0026.BUD.229</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G229" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>269504.05 696017.00 269136.36 696004.04 269053.74 696067.80 269152.74 695849.19 269322.10 695950.20 269149.10 695865.66 269093.71 695897.73 269323.85 695930.22 269519.28 695787.83 269164.83 695828.26 269261.26 696154.60 269187.81 696091.82 269519.33 695893.35 269308.46 695973.66 269492.12 695983.21 269251.76 695959.16 269457.71 695752.74 269232.29 696224.76</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:226"/>
      <egb:uwagi>Działka położona przy drodze gminnej</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_230_2016-03-07T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>230</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>Bz</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G230" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>332256.50 610162.65 332224.05 610135.99 332396.79 610154.80 332376.17 610021.89 332231.92 610191.24 332474.34 609954.43 332460.37 609866.80 332223.22 610108.50 332337.63 609935.87 332480.56 610146.92 332275.40 609851.49 332187.48 610279.22 332047.33 610184.57 332360.33 609927.60 332466.88 610146.57 332044.39 610159.76 332230.23 610102.43 332108.49 610069.24 332365.27 610191.14 332116.61 610166.82 332446.29 609924.75 332179.76 610173.99 332018.20 610174.46 332018.25 610056.77 332168.84 610233.43 332104.23 609845.80 332413.50 610162.64 332182.11 610286.48 332167.16 610057.85 332090.87 609889.06 332148.26 610316.59 332095.42 609840.61 332020.92 609848.28 332178.95 610007.74 332237.65 609947.62 332422.68 610288.88 332260.58 610093.08 332385.41 610099.06 332175.82 610239.11 332097.57 610190.32 332116.18 610251.32 332033.90 610002.72 332493.01 609848.35 332235.12 610051.11 332044.56 610089.21 332197.28 610168.56 332187.55 609871.75 332119.23 610116.14 332029.60 610237.43 332052.35 609890.35 332287.33 610034.76 332201.98 610198.05 332368.98 609899.34 332392.35 609861.51 332230.35 610139.30 332231.49 610281.24 332463.71 610279.47 332478.72 609976.05 332320.72 610126.16 332241.20 610108.25 332085.90 610257.10 332041.65 610319.67 332303.11 610281.25 332186.32 609839.80 332136.64 609916.63 332150.76 610153.99 332096.94 609949.58 332058.81 610201.37 332386.16 610110.26 332041.60 610303.83 332313.97 609966.54 332450.12 609933.35 332117.07 610189.56 332123.09 610260.47 332220.21 610289.17 332390.91 609992.43 332124.23 610134.00 332023.98 610272.13 332267.22 609966.37 332476.88 610180.53 332322.32 610185.92 332237.75 610092.36 332451.64 610226.67 332009.32 610195.45 332358.95 610154.99 332445.72 610178.75 332036.49 610277.74 332146.44 610021.88 332126.31 610017.06 332033.51 610046.45 332066.82 609986.16 332400.65 610222.43 332296.76 610224.34 332007.41 610224.66 332307.14 610116.53 332335.04 609955.36 332380.00 609947.91 332191.33 609887.69 332151.69 610105.22 332214.82 610334.51 332080.43 610267.58 332492.51 610103.37 332078.93 610228.81</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_231_2016-03-08T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>231</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.003.BUD.231</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G231" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>292524.39 640707.06 292479.70 640334.93 292568.49 640718.99 292223.22 640387.92 292172.14 640375.56 292194.83 640648.06 292344.92 640333.26 292157.98 640653.31 292115.33 640388.40 292408.62 640319.64 292423.51 640727.92 292131.67 640239.19 292408.13 640730.39 292174.67 640301.60</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>4</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:228"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_KonturUzytkuGruntowego gml:id="PL.PZGiK.1465.EGIB_232_2016-03-09T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>232</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:OFU>W</egb:OFU>
      <egb:geometria>
        <gml:Polygon gml:id="G232" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>424736.49 651908.98 424590.53 651908.44 424925.31 652023.13 424554.13 651903.15 424977.11 651651.25 424746.63 651591.05 424760.46 651750.09 424939.44 651816.43 424576.67 651611.93 424685.43 652063.63 424787.72 651821.15 424686.01 652013.75 424732.26 651924.40 424866.40 651763.05 424880.57 651949.53 424814.56 651884.48 424936.65 651877.65 424596.66 651761.60 424687.91 652064.73 424662.51 651583.24 424736.25 651922.71 424578.60 651594.55 424829.94 651580.82</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
    </egb:EGB_KonturUzytkuGruntowego>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Budynek gml:id="PL.PZGiK.1465.EGIB_233_2016-03-10T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>233</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idBudynku>146501_1.0012.BUD.233</egb:idBudynku>
      <egb:geometria>
        <gml:Polygon gml:id="G233" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>302143.30 654298.80 301943.56 654683.95 302237.37 654449.58 302113.71 654332.67 302356.60 654722.85 302311.21 654720.27 302320.50 654666.46 302378.77 654289.70 302371.43 654477.69 302167.13 654242.11 302038.30 654635.84 302048.74 654242.91 301959.66 654364.93 302101.60 654259.78 302075.41 654584.66 302163.84 654421.31 302103.82 654721.54 302151.86 654577.04</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:rodzajWgKST>110</egb:rodzajWgKST>
      <egb:liczbaKondygnacjiNadziemnych>3</egb:liczbaKondygnacjiNadziemnych>
      <egb:dzialkaZabudowana xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:230"/>
      <egb:uwagi>Użytek zmieniony po pomiarze &amp; kontroli</egb:uwagi>
    </egb:EGB_Budynek>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresNieruchomosci gml:id="PL.PZGiK.1465.EGIB_234_2016-03-11T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>234</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:nazwaMiejscowosci>Gdańsk</egb:nazwaMiejscowosci>
      <egb:nazwaUlicy>ul. Małachowskiego</egb:nazwaUlicy>
      <egb:numerPorzadkowy>7</egb:numerPorzadkowy>
      <egb:kodPocztowy>18-810</egb:kodPocztowy>
    </egb:EGB_AdresNieruchomosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1465.EGIB_235_2016-03-12T13-22-45">
      <egb:idIIP>
        <egb:BT_Identyfikator>
          <egb:lokalnyId>235</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.1465.EGIB</egb:przestrzenNazw>
          <egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>
        </egb:BT_Identyfikator>
      </egb:idIIP>
      <egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>
      <egb:idDzialki>146501_1.0034.236/2</egb:idDzialki>
      <egb:geometria>
        <gml:Polygon gml:id="G235" srsName="urn:ogc:def:crs:EPSG::2180">
          <gml:exterior>
            <gml:LinearRing>
              <gml:posList>327031.21 633158.88 327196.45 633043.48 326800.59 633326.81 327165.55 633175.57 326962.78 633076.44 326899.09 633375.82 326764.57 633055.44 327131.50 633016.03 327071.67 633361.62 326910.48 633460.41 326961.37 633082.62 326898.01 633030.87 326927.29 633003.86 326978.58 633246.50 326859.61 633466.87 326992.10 633022.13 326797.94 633464.90 326950.64 633425.74 327174.83 633055.18 327230.05 633013.51 327043.56 633391.86 327140.24 633426.99 327149.41 633031.08 326924.05 633129.82 327114.81 633304.67 327228.56 633034.88 327102.08 633427.47 326942.85 633227.82 327053.16 633310.65 327224.30 633356.99 327228.25 633399.02 327068.75 633352.90 327021.61 633144.37 327023.69 633451.00 327004.49 633174.87 327073.38 633462.66 326856.24 633382.16 327032.10 633334.84 326856.96 633139.39 327112.17 633173.10 326853.54 633425.46 327075.79 633348.20 326905.86 633083.16 326776.91 633357.26 327222.83 633351.53 327237.03 633215.26 327074.95 633100.72 327199.60 633423.86 326812.89 633313.28 327128.49 633055.14 327245.03 633148.06 326903.34 633177.48 326927.03 633441.96 327254.71 633291.06 327259.73 633270.54 326764.92 633172.89 327032.66 633389.60</gml:posList>
            </gml:LinearRing>
          </gml:exterior>
        </gml:Polygon>
      </egb:geometria>
      <egb:numerKW>KR1P/00010235/6</egb:numerKW>
      <egb:poleEwidencyjne uom="ha">0.2204</egb:poleEwidencyjne>
      <egb:klasouzytek>
        <egb:EGB_Klasouzytek>
          <egb:OFU>Ps</egb:OFU>
          <egb:powierzchnia>0.8567</egb:powierzchnia>
        </egb:EGB_Klasouzytek>
      </egb:klasouzytek>
      <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1465.EGIB:228"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
</gml:FeatureCollection>
